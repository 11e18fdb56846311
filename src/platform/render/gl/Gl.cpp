/*
 * Wraps the OpenGL ES calls for vertex attributes, textures, shader programs and draws. A
 * program's two stages are each read with their includes expanded, given a common preamble and the
 * caller's defines, compiled, and then linked; a failure at any of these steps throws an error
 * with the file names. The draw functions add to a counter kept per thread, which is read and
 * reset in one call.
 */
#include "platform/render/gl/Gl.h"

#include "platform/core/Assets.h"
#include "platform/core/Error.h"

namespace coil::gl {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr std::string_view kInclude = "#include \"";

// In indices.
constexpr size_t kLongDraw = 15'000;

thread_local int drawCalls = 0;

// Software GL sets triangles up on the calling thread, and its other threads fill them in only after a flush.
// One before a long draw lets both work at once. On a phone's GPU it would cost a copy of the picture.
void ShareWorkBefore(size_t indexCount) {
    if (indexCount >= kLongDraw && IsSoftware()) glFlush();
}

// Types other than float are normalized, so a color byte of 255 reaches the shader as 1.0. The
// divisor is 1 for instance data, which advances once per instance, and 0 for vertex data.
void Attribute(GLuint location, int count, GLenum type, size_t stride, size_t offset, Per per) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, per == Per::Instance);
}

// `files` lists all that went into it, any of which may be the one that does not compile.
std::string ReadShader(std::string_view file, std::string& files) {
    files += fmt::format("{}shaders/{}", files.empty() ? "" : " + ", file);
    std::string source = assets::ReadText(fmt::format("shaders/{}", file));
    // Each search starts again from the top, but the text put in has already had its own includes
    // expanded by the recursive call. Nothing remembers earlier files, so one that is included
    // twice is pasted twice.
    for (size_t at; (at = source.find(kInclude)) != std::string::npos;) {
        const size_t name = at + kInclude.size();
        const size_t end = source.find('"', name);
        if (end == std::string::npos) throw Error("shaders/{}: an include lacks its closing quote", file);
        source.replace(at, end + 1 - at, ReadShader(source.substr(name, end - name), files));
    }
    return source;
}

// Works for shaders and programs alike, as both log functions share a signature. The log is cut to
// 511 characters, and a log without a line break is returned whole.
std::string FirstLogLine(GLuint name, decltype(glGetShaderInfoLog) readLog) {
    std::array<char, 512> log{};
    readLog(name, log.size(), nullptr, log.data());
    const std::string text = log.data();
    return text.substr(0, text.find('\n'));
}

void Attach(GLuint program, GLenum stage, std::string_view file, std::string_view defines) {
    std::string files;
    // The version line must open the source, so the preamble goes before the defines. The line
    // directive then restarts the count, so that logged line numbers match the file up to its
    // first include; after that they count the expanded text.
    const std::string source = fmt::format("{}{}\n#line 1\n{}", kPreamble, defines, ReadShader(file, files));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // It lives on for as long as the program does.
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion, so its status and log can still be
    // read below.
    glDeleteShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw Error("{}: {}", files, FirstLogLine(shader, glGetShaderInfoLog));
}

}  // namespace

void FloatAttribute(GLuint location, int floats, size_t stride, size_t offset, Per per) {
    Attribute(location, floats, GL_FLOAT, stride, offset, per);
}

void ColorAttribute(GLuint location, size_t stride, size_t offset, Per per) {
    Attribute(location, 4, GL_UNSIGNED_BYTE, stride, offset, per);
}

Texture::Texture(int width, int height) {
    Bind();
    // Storage is fixed at one level and this size, so a texture of another size has to be a new
    // object.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    // The default minifying filter works with mipmaps, and there are none here. Magnifying is
    // linear by default.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Write(int x, int y, int width, int height, const void* pixels) {
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::CopyFrom(const Texture& source, int width, int height) {
    // Only the read binding is borrowed, so the target being drawn to stays bound throughout. The
    // texture binding is not restored: this texture remains bound afterwards.
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    const Framebuffer reader;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.name, 0);
    Bind();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    // Done before the temporary framebuffer is deleted at the end of the scope, as deleting a
    // bound one would reset the binding to the window.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, previous);
}

Program::Program(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines)
    : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, vertexFile, defines);
    Attach(name, GL_FRAGMENT_SHADER, fragmentFile, defines);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        throw Error("shaders/{} and {}: {}", vertexFile, fragmentFile,
                    FirstLogLine(name, glGetProgramInfoLog));
    }
}

void Program::Set(const char* uniform, std::span<const Vec4> values) const {
    // An empty span has no first element whose address could be taken.
    if (!values.empty()) glUniform4fv(Find(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

bool IsSoftware() {
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instances) {
    ++drawCalls;
    // Instances count towards the length: 5,000 indices drawn three times reach the limit of
    // 15,000.
    ShareWorkBefore(indexCount * instances);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)),
                            static_cast<GLsizei>(instances));
}

void DrawArrays(GLenum mode, size_t firstVertex, size_t vertexCount, size_t instances) {
    ++drawCalls;
    glDrawArraysInstanced(mode, static_cast<GLint>(firstVertex), static_cast<GLsizei>(vertexCount),
                          static_cast<GLsizei>(instances));
}

// Reading also resets the count, so two callers on one thread would each see only a part of the
// calls.
int TakeDrawCalls() {
    return std::exchange(drawCalls, 0);
}

}  // namespace coil::gl
