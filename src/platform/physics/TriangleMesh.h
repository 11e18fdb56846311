#pragma once

#include <array>
#include <vector>

#include "platform/physics/BoundsGrid.h"
#include "platform/render/Mesh.h"

namespace coil {

struct Triangle {
    // Whether the point lies straight above or below it.
    bool Covers(Vec3 point) const {
        constexpr float kSeam = 0.0001f;
        for (int i = 0; i < 3; ++i) {
            if (glm::dot(point - corners[i], inward[i]) < -kSeam) return false;
        }
        return true;
    }
    float HeightOf(Vec3 point) const { return glm::dot(point - corners[0], normal); }

    std::array<Vec3, 3> corners;
    Vec3 normal;
    // Across the edge that starts at each corner.
    std::array<Vec3, 3> inward;
};

// A mesh's triangles, scaled and turned as in the world but still around their object's origin.
class TriangleMesh {
public:
    TriangleMesh(const Mesh& mesh, Vec3 scale, Quat rotation);

    bool Fits(Vec3 otherScale, Quat otherRotation) const {
        return scale == otherScale && rotation == otherRotation;
    }
    const Bounds& GetBounds() const { return bounds; }
    // A closed mesh has an inside. An open one is a sheet with two sides.
    bool IsClosed() const { return closed; }

    template <class Visitor>
    void Query(const Bounds& area, Visitor&& visit) const {
        grid.Query(area, [&](size_t index) { visit(triangles[index]); });
    }

private:
    void Add(const std::array<Vec3, 3>& corners);

    Vec3 scale;
    Quat rotation;
    std::vector<Triangle> triangles;
    BoundsGrid grid;
    Bounds bounds;
    bool closed = false;
};

}  // namespace coil
