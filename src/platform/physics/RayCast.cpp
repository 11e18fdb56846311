/*
 * Casts a ray against one shape, giving the distance and the surface normal. CastRay moves the ray
 * into the space around the shape's centre, picks the test for its kind and drops hits beyond the
 * length. Distances are measured along the direction, which is expected to have unit length. A ray
 * that starts inside a solid does not hit it.
 */
#include "platform/physics/RayCast.h"

#include "platform/core/Segment.h"
#include "platform/physics/Overlap.h"
#include "platform/physics/TriangleMesh.h"

// The rays here start from the shape's centre.
namespace coil {
namespace {

using Precise = glm::dvec3;
constexpr float kMiss = std::numeric_limits<float>::infinity();

// How far along `direction` a point comes within `radius` of the origin.
float EnterBall(Precise from, Precise direction, double radius) {
    // Solves the quadratic for the first crossing, for a direction of any length. From 3 units
    // away, straight at a ball of radius 1, `approach` is 3 and `room` 9 - (9 - 1) = 1, so the
    // distance is 2.
    const double speed = glm::dot(direction, direction), approach = -glm::dot(from, direction);
    const double room = approach * approach - speed * (glm::dot(from, from) - radius * radius);
    // Standing still or moving away gives no positive approach, which also keeps a zero `speed`
    // from being divided by.
    if (approach <= 0 || room < 0) return kMiss;
    const double distance = (approach - std::sqrt(room)) / speed;
    return distance >= 0 && distance < std::numeric_limits<float>::max() ? static_cast<float>(distance)
                                                                         : kMiss;
}

float EnterTube(const Ray& ray, const Shape& round) {
    const Vec3 along = Unit(round.half);
    // Without the part along the axis the tube becomes a ball around the origin. The shortened
    // direction keeps the same parameter, so the distance holds for the full ray.
    const auto across = [along](Vec3 v) { return v - along * glm::dot(v, along); };
    const float distance = EnterBall(across(ray.origin), across(ray.direction), round.radius);
    if (distance == kMiss) return kMiss;
    // The ball test knows nothing of the tube's ends; past them the end balls decide.
    return std::abs(glm::dot(ray.origin + ray.direction * distance, along)) <= Length(round.half) ? distance
                                                                                                  : kMiss;
}

std::optional<SurfaceHit> CastOnRound(const Ray& ray, const Shape& round) {
    const Segment axis{-round.half, round.half};
    if (Distance(ray.origin, axis.Nearest(ray.origin)) <= round.radius) return std::nullopt;
    // The ray starts outside, so the first of the three parts that it enters is where it meets the
    // whole.
    const float distance =
        std::min({EnterBall(ray.origin - axis.from, ray.direction, round.radius),
                  EnterBall(ray.origin - axis.to, ray.direction, round.radius), EnterTube(ray, round)});
    if (distance == kMiss) return std::nullopt;
    const Vec3 point = ray.origin + ray.direction * distance;
    return SurfaceHit{distance, Unit(point - axis.Nearest(point))};
}

std::optional<SurfaceHit> CastOnBox(const Ray& ray, const Shape& box) {
    const Quat toBox = glm::conjugate(box.rotation);
    const Vec3 origin = toBox * ray.origin, direction = toBox * ray.direction;
    SurfaceHit entry{-kMiss, {}};
    float exit = kMiss;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces is either between them all the way or never; dividing
        // would give no usable distance.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > box.half[axis]) return std::nullopt;
            continue;
        }
        const float facing = direction[axis] > 0 ? -1 : 1;
        const float near = (facing * box.half[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-facing * box.half[axis] - origin[axis]) / direction[axis]);
        // The ray is inside once it has passed the last of the near faces and until it reaches the
        // first far one. From x = -3 towards a box of half size 1, entry is at 2 and exit at 4,
        // and the normal points back along x.
        if (near > entry.distance) entry = {near, glm::mat3_cast(box.rotation)[axis] * facing};
    }
    return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

// Two triangles work out the same number for the edge that they share, so no ray slips between them.
float CastOnTriangle(const Ray& ray, const Triangle& triangle) {
    const Precise origin = ray.origin, direction = ray.direction;
    const Precise a = Precise(triangle.corners[0]) - origin, b = Precise(triangle.corners[1]) - origin,
                  c = Precise(triangle.corners[2]) - origin;
    // Each value tells on which side of one edge the ray passes, and weighs the corner opposite to
    // it. Mixed signs mean a miss, zero lies on an edge, and a sum of zero means that the ray runs
    // within the plane. Weights 1, 1 and 2 put the hit at (a + b + 2c) / 4.
    const double u = glm::dot(direction, glm::cross(b, c)), v = glm::dot(direction, glm::cross(c, a)),
                 w = glm::dot(direction, glm::cross(a, b));
    if ((std::min({u, v, w}) < 0 && std::max({u, v, w}) > 0) || u + v + w == 0) return kMiss;
    const auto distance = static_cast<float>(glm::dot(a * u + b * v + c * w, direction) / (u + v + w));
    return distance >= 0 ? distance : kMiss;
}

std::optional<SurfaceHit> CastOnMesh(const Ray& ray, float length, const TriangleMesh& mesh) {
    SurfaceHit nearest{kMiss, {}};
    mesh.Query(BoundsOf(ray, length), [&](const Triangle& triangle) {
        const float distance = CastOnTriangle(ray, triangle);
        if (distance < nearest.distance) nearest = {distance, triangle.normal};
    });
    if (nearest.distance == kMiss) return std::nullopt;
    if (glm::dot(nearest.normal, ray.direction) <= 0) return nearest;
    // Meeting a back face first means that the ray began inside a closed mesh, which is no hit. An
    // open one is a sheet seen from behind, so its normal is turned towards the ray.
    if (mesh.IsClosed()) return std::nullopt;
    return SurfaceHit{nearest.distance, -nearest.normal};
}

// Only its top stops a ray.
std::optional<SurfaceHit> CastOnOutline(const Ray& ray, const Shape& outline) {
    const float drop = ray.origin.y - (outline.bounds.max.y - outline.center.y);
    if (drop < 0 || ray.direction.y >= 0) return std::nullopt;
    const float distance = drop / -ray.direction.y;
    Vec3 point = outline.center + ray.origin + ray.direction * distance;
    // Set exactly, since rounding could leave the point just above the bounds and Overlap would
    // reject it.
    point.y = outline.bounds.max.y;
    if (!Overlap(outline, Shape::Round(point, {}, 0))) return std::nullopt;
    return SurfaceHit{distance, kUp};
}

}  // namespace

Bounds BoundsOf(const Ray& ray, float length) {
    // An endless ray has infinite length, and infinity times a zero component of the direction
    // would be NaN.
    constexpr float kFarthest = 1e7f, kRounding = 0.01f;
    return Bounds()
        .With(ray.origin)
        .With(ray.origin + ray.direction * std::min(length, kFarthest))
        .Grown(kRounding);
}

std::optional<SurfaceHit> CastRay(const Ray& ray, float length, const Shape& shape) {
    const Ray local{ray.origin - shape.center, ray.direction};
    std::optional<SurfaceHit> hit;
    if (shape.kind == Shape::Kind::Round) hit = CastOnRound(local, shape);
    if (shape.kind == Shape::Kind::Box) hit = CastOnBox(local, shape);
    if (shape.kind == Shape::Kind::Mesh) hit = CastOnMesh(local, length, *shape.mesh);
    if (shape.kind == Shape::Kind::Outline) hit = CastOnOutline(local, shape);
    // The tests for single shapes do not heed the length, and the mesh uses it only to choose
    // triangles, so the limit is applied here.
    return hit && hit->distance <= length ? hit : std::nullopt;
}

}  // namespace coil
