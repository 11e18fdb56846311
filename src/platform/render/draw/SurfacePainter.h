#pragma once

#include <deque>

#include "platform/render/draw/SurfaceShaders.h"
#include "platform/render/draw/View.h"

namespace coil {

// Draws meshes, figures and tubes. All that share a model and a kind of material go in one call.
class SurfacePainter {
public:
    // In the order of drawing. Shadows fall on the first, but not on liquids, figures or tubes.
    enum class Pass { Land, Unshadowed, SeeThrough };

    // Starts a camera's list with the meshes and figures that it sees.
    void Gather(const View& view);
    void AddTube(const TubeShape& shape, const Material& material);
    // Closes the list.
    void Sort();
    void Draw(const View& view, Pass pass);
    // Draws a triangle of no size with that shader.
    void Rehearse(const SurfaceVariant& variant);

private:
    // What may differ within a draw call, as the shader reads it.
    struct Instance {
        std::array<Vec4, 3> rows;
        Color color;
        Vec4 emissionAndGloss;
        Vec4 patternColorAndSize;
        Vec4 playback;
    };
    // What may not, in the order of drawing: ground and sea come after the scenery that hides them,
    // and before the crowd, so that software GL fills them in while it sets the crowd up.
    struct Batch {
        Pass pass;
        SurfaceVariant variant;
        std::uint32_t modelSerial;
        bool lit, paintCovers, mirrored;

        auto operator<=>(const Batch&) const = default;
    };
    struct Item {
        Batch batch;
        float order;
        std::uint32_t instance;
        const Model* model;
    };

    void AddMesh(const View& view, const MeshRenderer& renderer);
    void AddFigure(const View& view, const FigureRenderer& renderer);
    void AddIfSeen(const View& view, const Model& model, const Material& material, Mat4 matrix,
                   Vec4 playback = {});
    void Add(const Model& model, const Material& material, const Mat4& matrix, Vec4 playback);
    void DrawInstances(const Model& model, std::span<const Instance> batch, bool mirrored);
    void DrawBatch(const View& view, size_t first, size_t count);

    ModelCache models;
    std::deque<Model> tubeModels;
    size_t tubeCount = 0;
    SurfaceShaders shaders;
    std::vector<Item> items;
    std::vector<Instance> instances;
    std::vector<Instance> batchInstances;
    gl::Buffer instanceBuffer;
};

}  // namespace coil
