#pragma once

#include <span>

#include "platform/core/Bounds.h"

namespace coil {

class TriangleMesh;

// A collider as it stands in the world. Tests between shapes work from one centre to the other, which
// keeps them exact far from the origin.
struct Shape {
    enum class Kind { Round, Box, Mesh, Outline };

    // All within `radius` of a line piece: a capsule, or without a `halfAxis` a sphere.
    static Shape Round(Vec3 center, Vec3 halfAxis, float radius) {
        return {Kind::Round, center, halfAxis, radius, Bounds::Around(center, glm::abs(halfAxis) + radius)};
    }
    static Shape Box(Vec3 center, Vec3 half, Quat rotation) {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        const Vec3 reach =
            glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
        return {Kind::Box, center, half, std::min({half.x, half.y, half.z}), Bounds::Around(center, reach),
                rotation};
    }

    // A box's corner from 0 to 7, seen from its centre.
    Vec3 Corner(int index) const {
        return rotation * (half * Vec3(index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1));
    }

    Kind kind = Kind::Round;
    Vec3 center{};
    // Half of a round shape's axis, or half of a box's size.
    Vec3 half{};
    // Of the largest ball that fits inside.
    float radius = 0;
    Bounds bounds;
    Quat rotation = kNoRotation;
    // Its triangles lie around the centre.
    const TriangleMesh* mesh = nullptr;
    // The (x, z) points of an upright prism, as high as the bounds.
    std::span<const Vec2> outline;
};

}  // namespace coil
