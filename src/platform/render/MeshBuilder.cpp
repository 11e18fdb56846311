/*
 * Gathers simple shapes into one mesh. Round shapes are drawn as a profile of rings, x being the
 * distance from the axis and y the height, which Revolve turns about the axis; flat and boxy ones
 * add their corners themselves. Every vertex passes through AddVertex, which applies the current
 * place, scale and paint, so these settings count for shapes added after them. Every triangle
 * passes through AddTriangle, which turns it to face as its normals do, so a normal must point
 * outwards but the order of corners is free.
 */
#include "platform/render/MeshBuilder.h"

#include "platform/render/Outline.h"

namespace coil {
namespace {

// Faces that meet at more than about 45 degrees keep their edge; the others are shaded as one curve.
constexpr float kCreaseCosine = 0.7f;
// Rounding keeps the cosine of 90 degrees from being quite 0, so the ends of an arc need this
// margin to count as poles.
constexpr float kOnAxis = 0.00001f;

// The normal on the right of the way from one point to the next.
Vec2 RightOf(Vec2 from, Vec2 to) {
    // A profile that runs upwards has its outside on the right: from (0, 0) to (0, 1) this gives
    // (1, 0).
    return Unit(Vec2(to.y - from.y, from.x - to.x));
}

// The normal of a face at the edge that it shares with a neighbour.
Vec2 Blended(Vec2 own, Vec2 neighbour) {
    return glm::dot(own, neighbour) > kCreaseCosine ? glm::normalize(own + neighbour) : own;
}

// Takes +y to the direction.
Quat TiltTo(Vec3 direction) {
    if (direction.x == 0 && direction.z == 0 && direction.y >= 0) return kNoRotation;
    // The quarter turn takes +y to +z, which LookAlong then takes to the direction.
    return LookAlong(direction) * TurnAbout(kRight, 90);
}

Vec3 ScaledNormal(Vec3 normal, Vec3 scale) {
    // A normal scales by the inverse of the scale. Multiplying by the other two axes gives the
    // same direction without dividing by a scale of 0: stretching x by 2 takes (1, 1, 0) to (1, 2,
    // 0). The signs are put back below, so that a mirrored shape has mirrored normals.
    const Vec3 scaled = normal * glm::abs(Vec3(scale.y * scale.z, scale.z * scale.x, scale.x * scale.y));
    return scaled == Vec3{} ? normal
                            : glm::normalize(glm::mix(scaled, -scaled, glm::lessThan(scale, Vec3{})));
}

}  // namespace

MeshBuilder& MeshBuilder::Paint(Color color) {
    paint = color;
    return *this;
}

MeshBuilder& MeshBuilder::Place(Vec3 position, Quat rotation, Vec3 scale) {
    place = {position, rotation};
    placeScale = scale;
    return *this;
}

MeshBuilder& MeshBuilder::Detail(int count) {
    // Fewer than three sides would enclose nothing.
    sides = std::max(count, 3);
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, float radius) {
    return Ellipsoid(center, Vec3(radius));
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii) {
    std::vector<Ring> rings;
    // A unit half circle from the bottom pole to the top one, which the radii then stretch.
    AddArc(rings, {}, 1, -90, 90, sides / 2 + 1);
    return Revolve(rings, center, kNoRotation, radii);
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius) {
    // At least 1 even for three sides, as AddArc divides by it.
    const int steps = (sides + 2) / 4;
    std::vector<Ring> rings;
    AddArc(rings, {}, radius, -90, 0, steps);
    // The first arc ends and this one starts with a ring at full radius, and Revolve joins the two
    // into the straight side.
    AddArc(rings, {0, Distance(from, to)}, radius, 0, 90, steps);
    return Revolve(rings, from, TiltTo(to - from));
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius) {
    return Cone(from, to, radius, radius);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    const Vec2 foot{fromRadius, 0}, top{toRadius, Distance(from, to)};
    const Vec2 side = RightOf(foot, top), down{0, -1}, up{0, 1};
    // Foot and top stand here twice, once with the cap's normal and once with the side's, which
    // keeps their edges sharp. The faces between such twins have no area and are dropped.
    const Ring rings[] = {{{}, down}, {foot, down}, {foot, side}, {top, side}, {top, up}, {{0, top.y}, up}};
    return Revolve(rings, from, TiltTo(to - from));
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, float rounding) {
    const Vec3 half = glm::abs(size) / 2.0f;
    // More than half of the thinnest side would turn the inner box inside out.
    rounding = std::min({rounding, half.x, half.y, half.z});
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : kBothSides) AddBoxFace(center, half, rounding, axis, side);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, float radius, float thickness) {
    std::vector<Ring> rings;
    // The first and last rings fall on the same place, which closes the tube.
    AddArc(rings, {radius, 0}, thickness, -180, 180, std::clamp(sides / 2, 4, 12));
    return Revolve(rings, center);
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius) {
    const Ring rings[] = {{{radius, 0}, {0, 1}}, {{}, {0, 1}}};
    return Revolve(rings, center);
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, std::span<const Vec2> profile) {
    std::vector<Ring> rings;
    for (size_t i = 0; i < profile.size(); ++i) {
        const Vec2 point = profile[i];
        const bool first = i == 0, last = i + 1 == profile.size();
        // An end on the axis meets its own mirror image.
        const Vec2 mirror{point.x < kOnAxis ? -1 : 1, 1};
        // A single point has no direction, and profile[1] would lie outside it.
        if (first && last) break;
        // An end off the axis blends with itself and keeps its normal. On the axis, (0.28, 0.96)
        // meets (-0.28, 0.96), which is flat enough to blend into a smooth pole at (0, 1), while
        // (0.6, 0.8) stays a sharp tip.
        const Vec2 below = first ? RightOf(point, profile[1]) * mirror : RightOf(profile[i - 1], point);
        const Vec2 above = last ? below * mirror : RightOf(point, profile[i + 1]);
        if (!first) rings.push_back({point, Blended(below, above)});
        // A smooth corner blends to the same normal from both sides and needs one ring; a sharp
        // one gets a second ring for the segment above. Testing for the first point beforehand
        // keeps back() off an empty list.
        if (!last && (first || Blended(above, below) != rings.back().normal)) {
            rings.push_back({point, Blended(above, below)});
        }
    }
    return Revolve(rings, base);
}

MeshBuilder& MeshBuilder::Polygon(std::span<const Vec2> outline, float height) {
    const std::vector<Vec2> points = TidyOutline(outline);
    // Triangulate counts from the outline's own first point, so its indices are moved up by what
    // the mesh already holds.
    const std::uint32_t first = VertexCount();
    for (const Vec2& point : points) AddVertex(OnGround(point, height), kUp);
    for (const auto& [a, b, c] : Triangulate(points)) AddTriangle(first + a, first + b, first + c);
    return *this;
}

MeshBuilder& MeshBuilder::Wall(std::span<const Vec2> outline, float bottom, float top) {
    const std::vector<Vec2> points = TidyOutline(outline);
    const auto at = [&](size_t i) { return points[i % points.size()]; };
    const auto addPost = [&](Vec2 point, Vec2 normal) {
        for (const float y : {bottom, top}) AddVertex(OnGround(point, y), OnGround(normal));
    };
    // Starts at 1 so that i - 1 cannot fall below 0; the indices wrap round, which closes the
    // outline. An empty outline skips the loop, and with it the division by its size.
    for (size_t i = 1; i <= points.size(); ++i) {
        const Vec2 own = RightOf(at(i), at(i + 1));
        const std::uint32_t first = VertexCount();
        addPost(at(i), Blended(own, RightOf(at(i - 1), at(i))));
        addPost(at(i + 1), Blended(own, RightOf(at(i + 1), at(i + 2))));
        // Each post adds its bottom and then its top, so this order goes round the face instead of
        // crossing it.
        AddQuad(first, first + 1, first + 3, first + 2);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& other) {
    const std::uint32_t first = VertexCount();
    for (const Vertex& vertex : other.vertices) {
        // The current place and scale apply to the other mesh too, but its own colours replace the
        // paint.
        AddVertex(vertex.position, vertex.normal);
        mesh.vertices.back().color = vertex.color;
    }
    for (size_t i = 2; i < other.indices.size(); i += 3) {
        AddTriangle(first + other.indices[i - 2], first + other.indices[i - 1], first + other.indices[i]);
    }
    return *this;
}

MeshPtr MeshBuilder::Build() {
    // A copy, so the builder can go on without changing meshes that it has handed out.
    return std::make_shared<Mesh>(mesh);
}

void MeshBuilder::AddArc(std::vector<Ring>& rings, Vec2 center, float radius, float from, float to,
                         int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = Radians(Lerp(from, to, static_cast<float>(step) / steps));
        const Vec2 normal{std::cos(angle), std::sin(angle)};
        rings.push_back({center + normal * radius, normal});
    }
}

MeshBuilder& MeshBuilder::Revolve(std::span<const Ring> rings, Vec3 base, Quat tilt, Vec3 stretch) {
    const auto onAxis = [](const Ring& ring) { return std::abs(ring.point.x) < kOnAxis; };
    // A pole is one vertex. The tip of a cone is not: it has a normal for each side.
    const auto countOf = [&](const Ring& ring) {
        return onAxis(ring) && std::abs(ring.normal.x) < kOnAxis ? 1 : sides;
    };
    for (size_t i = 0; i < rings.size(); ++i) {
        const Ring& ring = rings[i];
        const std::uint32_t first = VertexCount();
        const int count = countOf(ring);
        for (int side = 0; side < count; ++side) {
            const float angle = 2 * kPi * side / sides;
            const Vec3 out{std::sin(angle), 0, std::cos(angle)};
            AddVertex(
                base + tilt * (stretch * (out * (onAxis(ring) ? 0 : ring.point.x) + kUp * ring.point.y)),
                tilt * ScaledNormal(out * ring.normal.x + kUp * ring.normal.y, stretch));
        }
        if (i == 0) continue;
        const int countBelow = countOf(rings[i - 1]);
        // Relies on the ring before having been added just ahead of this one, with nothing in
        // between.
        const std::uint32_t below = first - countBelow;
        for (int side = 0; side < sides; ++side) {
            // The remainder closes the ring, and for a pole it is always 0. There two corners of
            // the quad coincide, so one of its triangles is dropped and the other remains.
            AddQuad(below + side % countBelow, below + (side + 1) % countBelow, first + (side + 1) % count,
                    first + side % count);
        }
    }
    return *this;
}

// A grid whose border bends round half of each rounded edge, to meet the next face's.
void MeshBuilder::AddBoxFace(Vec3 center, Vec3 half, float rounding, int axis, float side) {
    const int bends = rounding > 0 ? std::clamp(sides / 8, 1, 3) : 0;
    // Without rounding this is 2, for a plain quad. With one bend it is 4: the outer lines carry
    // the bent normals, and the inner two bound the flat middle.
    const int lines = 2 * (bends + 1);
    const std::uint32_t first = VertexCount();
    for (int cell = 0; cell < lines * lines; ++cell) {
        const int line[] = {cell % lines, cell / lines};
        Vec3 corner(side), normal(side);
        for (int i = 0; i < 2; ++i) {
            const int across = (axis + 1 + i) % 3;
            const int bend = line[i] <= bends ? bends - line[i] : line[i] - bends - 1;
            corner[across] = line[i] <= bends ? -1 : 1;
            // The tangent spaces the bends at equal angles, up to 45 degrees at the border, where
            // the next face arrives at the same normal and position.
            normal[across] = corner[across] * std::tan(kPi / 4 * bend / std::max(bends, 1));
        }
        normal = glm::normalize(normal);
        // The corner of an inner box, moved out along the normal, so that rounded edges are parts
        // of a cylinder and corners parts of a ball.
        AddVertex(center + corner * (half - rounding) + normal * rounding, normal);
        const std::uint32_t here = first + cell;
        // Joins this vertex to those before it in its row and in the row below, so the first of
        // each has nothing to close yet.
        if (line[0] > 0 && line[1] > 0) AddQuad(here, here - 1, here - lines - 1, here - lines);
    }
}

void MeshBuilder::AddVertex(Vec3 position, Vec3 normal) {
    mesh.vertices.push_back({place.position + place.rotation * (placeScale * position),
                             place.rotation * ScaledNormal(normal, placeScale), paint});
}

// Faces the way that its normals do, whatever the order of its corners. One without area is left out.
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vertex &va = mesh.vertices[a], &vb = mesh.vertices[b], &vc = mesh.vertices[c];
    const Vec3 front = glm::cross(vb.position - va.position, vc.position - va.position);
    if (front == Vec3{}) return;
    // This also rights the triangles of a shape placed with a negative scale, which reverses their
    // order.
    if (glm::dot(front, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // The corners must go round the quad, since it is split from a to c.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

}  // namespace coil
