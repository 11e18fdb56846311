#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "platform/core/Color.h"

// Thin owners of OpenGL ES objects. All of them need the display's context to be current.
namespace coil::gl {

// The name of a GL object, which is deleted with it.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &name); }
    ~Name() { Delete(1, &name); }
    Name(Name&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

class Buffer {
public:
    // `GL_ARRAY_BUFFER` or `GL_ELEMENT_ARRAY_BUFFER`; the latter joins the vertex array that is bound.
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : target(target) {}

    void Bind() const { glBindBuffer(target, name); }
    // Binds it, and replaces its contents with those of a vector, array or span.
    template <class Items>
    void Fill(const Items& items, GLenum usage = GL_STREAM_DRAW) {
        const std::span view(items);
        Bind();
        glBufferData(target, static_cast<GLsizeiptr>(view.size_bytes()), view.data(), usage);
    }

private:
    Name<glGenBuffers, glDeleteBuffers> name;
    GLenum target;
};

class VertexArray {
public:
    void Bind() const { glBindVertexArray(name); }

private:
    Name<glGenVertexArrays, glDeleteVertexArrays> name;
};

enum class Per { Vertex, Instance };

// These point an attribute of the bound vertex array into the bound buffer.
void FloatAttribute(GLuint location, int floats, size_t stride, size_t offset, Per per = Per::Vertex);
void ColorAttribute(GLuint location, size_t stride, size_t offset, Per per = Per::Vertex);

// Smoothly filtered and clamped at its edges.
class Texture {
public:
    // Four bytes a pixel. Its contents are undefined until written.
    Texture(int width, int height);

    void Bind() const { glBindTexture(GL_TEXTURE_2D, name); }
    // Rows are tightly packed.
    void Write(int x, int y, int width, int height, const void* pixels);
    // Copies the first rows and columns of another texture to the same place in this one.
    void CopyFrom(const Texture& source, int width, int height);

private:
    Name<glGenTextures, glDeleteTextures> name;
};

// Shaders from the assets' "shaders" folder. They are written without a version line, floats are highp
// unless they say otherwise, and a line `#include "file"` brings in another file of the folder.
class Program {
public:
    // `defines` are lines to go before both. Throws an `Error` that names a missing or malformed file.
    Program(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines = {});
    ~Program() { glDeleteProgram(name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name); }
    // These set a uniform of the program in use. One that it lacks is ignored.
    void Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
    void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, Vec2 v) const { glUniform2f(Find(uniform), v.x, v.y); }
    void Set(const char* uniform, Vec3 v) const { glUniform3f(Find(uniform), v.x, v.y, v.z); }
    void Set(const char* uniform, Vec4 v) const { glUniform4f(Find(uniform), v.x, v.y, v.z, v.w); }
    void Set(const char* uniform, Color c) const { glUniform4f(Find(uniform), c.r, c.g, c.b, c.a); }
    void Set(const char* uniform, const Mat4& m) const {
        glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &m[0].x);
    }
    void Set(const char* uniform, std::span<const Vec4> values) const;

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(name, uniform); }

    GLuint name;
};

bool IsSoftware();

// All drawing goes through these two, which count it. Indices are 32 bits wide.
void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instances = 1);
void DrawArrays(GLenum mode, size_t firstVertex, size_t vertexCount, size_t instances = 1);
// The calling thread's draw calls since this was last asked.
int TakeDrawCalls();

}  // namespace coil::gl
