#pragma once

#include <unordered_map>

#include "platform/render/FigureRenderer.h"
#include "platform/render/TubeShape.h"
#include "platform/render/gl/Gl.h"

namespace coil {

// Triangles on the GPU.
class Model {
public:
    enum class Kind : std::uint8_t { Mesh, Figure, Tube };

    void Load(const Mesh& mesh);
    void Load(const Figure& figure);
    void Load(const TubeShape& tube);
    // One triangle of no size.
    void LoadNothing(Kind newKind);
    void Bind() const { vertexArray.Bind(); }
    // The simplest version that still looks right when its bounding ball is so wide on screen.
    const Model& AtSize(float pixels) const;

    Kind kind = Kind::Mesh;
    // Orders models by age, so that the picture does not depend on where they lie in memory.
    std::uint32_t serial = nextSerial++;
    size_t indexCount = 0;
    // The width on screen up to which a simplified model serves; 0 for an original.
    float mostPixels = 0;
    // The middle and half the size of its box, and a radius about that middle that holds it in any pose.
    Vec3 center{};
    Vec3 extent{};
    float radius = 0;
    // A figure's clips, as the shader reads them.
    std::vector<Vec4> motions;

private:
    template <class V>
    void Upload(const std::vector<V>& vertices, const std::vector<std::uint32_t>& indices, GLenum usage);
    void LoadLimbs(const Figure& figure, float tolerance);
    void Measure(const Mesh& mesh);

    static inline thread_local std::uint32_t nextSerial = 0;

    gl::VertexArray vertexArray;
    gl::Buffer vertexBuffer;
    gl::Buffer indexBuffer{GL_ELEMENT_ARRAY_BUFFER};
    // Software GL pays by the triangle, so a crowd is drawn from simplified figures. Simplest first.
    std::vector<Model> simpler;
};

// Loads meshes and figures when they are first drawn, and again when they have changed.
class ModelCache {
public:
    const Model& Of(const MeshPtr& mesh);
    const Model& Of(const std::shared_ptr<const Figure>& figure);
    // Frees the models whose meshes and figures are gone.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const void> source;
        int revision = 0;
        Model model;
    };

    template <class Source>
    const Model& Find(const std::shared_ptr<Source>& source, int revision);

    std::unordered_map<const void*, Entry> entries;
};

}  // namespace coil
