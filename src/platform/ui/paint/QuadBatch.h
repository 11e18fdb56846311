#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/gl/Gl.h"
#include "platform/ui/Layout.h"

namespace coil {

class Atlas;

// Gathers the rectangles of any number of canvases, and draws them in one call. They are cut to shape
// here rather than by the GPU, so that clipping never splits the batch.
class QuadBatch {
public:
    // Keeps the side of a line through `point` that `inward` points to.
    struct Cut {
        Vec2 point;
        Vec2 inward;
    };

    // See canvas.frag. A picture leaves `edges` at zero.
    struct Ink {
        Color32 color;
        Color32 outline = kClear;
        Vec3 edges{};
    };

    explicit QuadBatch(const Atlas& atlas);

    void Clear();
    // From the units of the canvas that follows to clip space.
    void BeginCanvas(const Mat4& matrix) { toClip = matrix; }
    // What follows lies in this box, in the coordinates of its area.
    void BeginShape(const Box& box, const Ink& newInk);
    // Holds until the next shape.
    void AddCut(const Cut& cut) { cuts.push_back(cut); }
    // Two places in the atlas: text reads both, a picture the first.
    void Add(const Area& quad, const Area& place, const Area& secondPlace);
    // A triangle of no size, so that there is something to draw.
    void AddNothing();

    bool IsEmpty() const { return indices.empty(); }
    void Draw();

private:
    struct Corner {
        Vec2 position;
        Vec4 texels;
    };
    struct Vertex {
        Vec4 position;
        Vec4 texels;
        Ink ink;
    };

    void Apply(const Cut& cut);
    void AddPolygon();

    const Atlas& atlas;
    gl::Program program{"canvas.vert", "canvas.frag"};
    gl::VertexArray vertexArray;
    gl::Buffer vertexBuffer;
    gl::Buffer indexBuffer{GL_ELEMENT_ARRAY_BUFFER};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    Mat4 toClip{1};
    Affine toCanvas;
    Ink ink;
    std::vector<Cut> cuts;
    std::vector<Corner> polygon;
    std::vector<Corner> uncut;
};

}  // namespace coil
