#pragma once

#include <span>

#include "platform/render/Mesh.h"

namespace coil {

// Makes one mesh out of painted, rounded primitives:
//     MeshBuilder().Paint(kBark).Cylinder({}, kUp, 0.1f).Paint(kLeaf).Sphere(kUp, 0.6f).Build()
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
    // These lie level, around y. A torus's `thickness` is the radius of its tube.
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

private:
    // A circle of a round primitive. Like the point, the normal is (outward, along the axis).
    struct Ring {
        Vec2 point;
        Vec2 normal;
    };

    static void AddArc(std::vector<Ring>& rings, Vec2 center, float radius, float from, float to, int steps);
    MeshBuilder& Revolve(std::span<const Ring> rings, Vec3 base, Quat tilt = kNoRotation,
                         Vec3 stretch = Vec3(1));
    void AddBoxFace(Vec3 center, Vec3 half, float rounding, int axis, float side);
    std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(mesh.vertices.size()); }
    void AddVertex(Vec3 position, Vec3 normal);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    Mesh mesh;
    Color32 paint;
    Pose place;
    Vec3 placeScale{1};
    int sides = 12;
};

}  // namespace coil
