/*
 * Turns an indexed mesh into triangles for collision, with scale and rotation already applied, and
 * files each one's bounds in a grid for `Query`. Once all are added, it finds out whether they
 * close up.
 */
#include "platform/physics/TriangleMesh.h"

namespace coil {
namespace {

// Every edge of a closed mesh is walked once in each direction. Corners count by place, not by index,
// because sharp edges have vertices of their own.
bool EdgesPairUp(const std::vector<Triangle>& triangles) {
    using Edge = std::array<float, 6>;
    std::vector<Edge> forth, back;
    for (const Triangle& triangle : triangles) {
        for (int i = 0; i < 3; ++i) {
            const Vec3 a = triangle.corners[i], b = triangle.corners[(i + 1) % 3];
            forth.push_back({a.x, a.y, a.z, b.x, b.y, b.z});
            back.push_back({b.x, b.y, b.z, a.x, a.y, a.z});
        }
    }
    // Sorted, the lists are equal if each edge has as many partners running the other way. A lone
    // triangle has none and is open.
    std::ranges::sort(forth);
    std::ranges::sort(back);
    return forth == back;
}

}  // namespace

TriangleMesh::TriangleMesh(const Mesh& mesh, Vec3 scale, Quat rotation) : scale(scale), rotation(rotation) {
    const auto corner = [&](size_t i) {
        return rotation * (scale * mesh.vertices.at(mesh.indices[i]).position);
    };
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) Add({corner(i), corner(i + 1), corner(i + 2)});
    closed = EdgesPairUp(triangles);
}

void TriangleMesh::Add(const std::array<Vec3, 3>& corners) {
    const Vec3 across = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    // A triangle without area has no normal. Written this way, the test drops NaN as well.
    if (!(Length(across) > 0)) return;
    Triangle& triangle = triangles.emplace_back(Triangle{corners, across / Length(across)});
    Bounds own;
    for (int i = 0; i < 3; ++i) {
        triangle.inward[i] = glm::normalize(glm::cross(triangle.normal, corners[(i + 1) % 3] - corners[i]));
        own = own.With(corners[i]);
    }
    // `Query` uses the grid's index to look up the triangle, so both must be added in step.
    grid.Add(own);
    bounds = bounds.With(own.min).With(own.max);
}

}  // namespace coil
