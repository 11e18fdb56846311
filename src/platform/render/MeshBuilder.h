#pragma once

#include <span>

#include "platform/render/Mesh.h"

namespace coil {

// Makes one mesh out of painted, rounded primitives:
//     MeshBuilder().Paint(kBark).Cylinder({0, 0, 0}, {0, 1, 0}, 0.1f).Paint(kLeaf).Sphere({0, 1.4f, 0},
//     0.6f).Build()
class MeshBuilder {
public:
    // These three hold for the primitives that follow.
    MeshBuilder& Paint(Color color);
    MeshBuilder& Place(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = Vec3(1));
    // Sides around a round primitive; 12 unless set.
    MeshBuilder& Detail(int sides);

    MeshBuilder& Sphere(Vec3 center, float radius);
    MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii);
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius);
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius);
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius = 0);
    MeshBuilder& Box(Vec3 center, Vec3 size, float rounding = 0);
    // These lie level, around y.
    MeshBuilder& Torus(Vec3 center, float radius, float thickness);
    MeshBuilder& Disc(Vec3 center, float radius);
    // A profile of (radius, height) points from the bottom up, turned about y.
    MeshBuilder& Lathe(Vec3 base, std::span<const Vec2> profile);
    // An outline of (x, z) points, convex or not and wound either way: its top face, or its sides.
    MeshBuilder& Polygon(std::span<const Vec2> outline, float height);
    MeshBuilder& Wall(std::span<const Vec2> outline, float bottom, float top);
    // Another mesh, in its own colours.
    MeshBuilder& Append(const Mesh& other);

    MeshPtr Build();
};

}  // namespace coil
