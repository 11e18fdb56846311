#pragma once

#include <vector>

#include "platform/render/draw/View.h"

namespace coil {

// Flat quads whose shape is left to a fragment shader, collected and drawn in one call.
class Billboards {
public:
    struct Corner {
        // Relative to the camera's position.
        Vec3 position;
        // From -1 to 1 across the shape.
        Vec2 place;
        float shape;
        Color32 color;
    };

    explicit Billboards(std::string_view fragmentFile);

    // In order round the quad.
    void Add(const std::array<Corner, 4>& quad);
    void Add(Vec3 center, Vec3 halfWidth, Vec3 halfHeight, Color32 color, float shape = 0);
    // Draws what has been added, and forgets it.
    void Flush(const View& view);
    // Draws a quad of no size.
    void Rehearse();

private:
    void Draw();

    gl::Program program;
    gl::VertexArray vertexArray;
    gl::Buffer buffer;
    std::vector<Corner> corners;
};

}  // namespace coil
