#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace coil {

struct Vertex {
    Vec3 position{};
    Vec3 normal = kUp;
    Color32 color;
};

// Triangles in memory. The front of triangle (a, b, c) is the side that cross(b - a, c - a) points to.
struct Mesh {
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Raise it after changing a mesh that has been drawn.
    int revision = 0;

    Bounds GetBounds() const {
        Bounds bounds;
        for (const Vertex& vertex : vertices) bounds = bounds.With(vertex.position);
        return bounds;
    }

    void Paint(Color32 color) {
        for (Vertex& vertex : vertices) vertex.color = color;
        ++revision;
    }
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace coil
