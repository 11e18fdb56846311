/*
 * Tells whether two shapes overlap, and where along its way a moving sphere first ran into one.
 * Boxes that do not meet rule a pair out first; outlines are then tested flat on the ground plane,
 * and all other pairs by looking for touches. A sweep against a round shape is solved directly,
 * while one against anything else repeats the overlap test along the way.
 */
#include "platform/physics/Overlap.h"

#include <utility>

#include "platform/core/Segment.h"
#include "platform/physics/Touches.h"

namespace coil {
namespace {

bool SolidsOverlap(const Shape& a, const Shape& b) {
    // Kept, because clearing its room would cost more than most tests.
    static Touches touches;
    touches.Find(a, b, 0);
    return !touches.IsEmpty();
}

// Whether the outline winds round the shape's centre, or has an edge that `cuts` the shape. A loop that
// crosses itself or goes round twice still holds all that it encloses.
template <class EdgeTest>
bool Encloses(std::span<const Vec2> outline, const Shape& shape, EdgeTest cuts) {
    const Vec2 center = OnMap(shape.center);
    const Vec3 low = shape.bounds.min - shape.center, high = shape.bounds.max - shape.center;
    int winding = 0;
    // Starting from the last point closes the loop, so the outline must have at least one point.
    Vec2 to = outline.back() - center;
    for (const Vec2& point : outline) {
        const Vec2 from = std::exchange(to, point - center);
        // An edge wholly above or below the shape's bounds cannot pass the level of its centre
        // either, so skipping it loses no winding.
        if (std::max(from.y, to.y) < low.z || std::min(from.y, to.y) > high.z) continue;
        const float turn = Cross(from, to);
        // Counts the edges that cross the ray from the centre towards positive x, plus one upwards
        // and minus one downwards. Of a square round the centre only the right side counts, giving
        // 1 or -1 by its direction. Treating zero as below on both ends counts a corner on the ray
        // just once.
        winding += (from.y <= 0 && to.y > 0 && turn > 0) - (from.y > 0 && to.y <= 0 && turn < 0);
        // This has to follow the winding: an edge far to the right cannot cut the shape but may
        // still enclose it.
        if (std::max(from.x, to.x) < low.x || std::min(from.x, to.x) > high.x) continue;
        if (cuts(Segment{OnGround(from), OnGround(to)})) return true;
    }
    return winding != 0;
}

bool OutlineOverlaps(std::span<const Vec2> outline, const Shape& shape) {
    if (shape.kind == Shape::Kind::Round) {
        // Height is dropped, so a tilted capsule is tested by its footprint.
        const Vec3 half = OnGround(OnMap(shape.half));
        const Segment axis{-half, half};
        return Encloses(outline, shape, [&](const Segment& edge) {
            const Vec3 nearest = edge.Nearest(axis);
            return Distance(nearest, axis.Nearest(nearest)) <= shape.radius;
        });
    }
    const Bounds& bounds = shape.bounds;
    // A mesh, or a second outline, is stood in for by the box of its bounds.
    const Shape box = shape.kind == Shape::Kind::Box
                          ? shape
                          : Shape::Box(bounds.Center(), bounds.Size() / 2.0f, kNoRotation);
    return Encloses(outline, box, [&](const Segment& edge) {
        // The edge becomes a capsule of no radius at the height of the box's centre, so that the
        // solid test can take it.
        return SolidsOverlap(Shape::Round(box.center + edge.At(0.5f), (edge.to - edge.from) / 2.0f, 0), box);
    });
}

std::optional<float> SweepRound(const Shape& sphere, Vec3 travel, const Shape& round) {
    const Vec3 end = sphere.center - round.center;
    const Segment path{end - travel, end}, axis{-round.half, round.half};
    // The sphere shrinks to a point and the round shape grows by its radius, which leaves a line
    // to test against a thicker axis.
    const float reach = sphere.radius + round.radius;
    if (Distance(path.from, axis.Nearest(path.from)) <= reach) return std::nullopt;
    const Vec3 passed = axis.Nearest(path);
    if (Distance(passed, path.Nearest(passed)) > reach) return std::nullopt;
    const Vec3 toward = passed - path.from;
    const float length = Length(travel), along = glm::dot(toward, travel) / length;
    // Solved as a ball around the axis point nearest to the path. With a travel of 4, a reach of 1
    // and that point 3 straight ahead, `along` is 3 and half the chord 1, so the share is (3 - 1)
    // / 4 = 0.5.
    const float halfChordSquared = reach * reach - (glm::dot(toward, toward) - along * along);
    return Clamp01((along - std::sqrt(std::max(halfChordSquared, 0.0f))) / length);
}

// In strides of half the radius, which nothing slips between.
std::optional<float> SweepInStrides(const Shape& sphere, Vec3 travel, const Shape& other) {
    constexpr int kMostStrides = 64;
    // A radius of 0.5 and a travel of 3 make 12 strides. Beyond 32 radii of travel the limit holds
    // and the strides grow longer.
    const int strides =
        std::clamp(SaturatingInt(std::ceil(2 * Length(travel) / sphere.radius)), 1, kMostStrides);
    for (int i = 0; i <= strides; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(strides);
        if (!Overlap(Shape::Round(sphere.center - travel * (1 - share), {}, sphere.radius), other)) continue;
        // An overlap at stride 0 means that the sphere began inside, which is no hit.
        return i > 0 ? std::optional(share) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

bool Overlap(const Shape& a, const Shape& b) {
    if (!a.bounds.Meets(b.bounds)) return false;
    if (a.kind == Shape::Kind::Outline) return OutlineOverlaps(a.outline, b);
    if (b.kind == Shape::Kind::Outline) return OutlineOverlaps(b.outline, a);
    return SolidsOverlap(a, b);
}

std::optional<float> Sweep(const Shape& sphere, Vec3 travel, const Shape& other) {
    const Bounds path = Bounds().With(sphere.center).With(sphere.center - travel).Grown(sphere.radius);
    // Without travel there is no way to take a share of, and SweepRound divides by its length.
    if (!(Length(travel) > 0) || !path.Meets(other.bounds)) return std::nullopt;
    return other.kind == Shape::Kind::Round ? SweepRound(sphere, travel, other)
                                            : SweepInStrides(sphere, travel, other);
}

}  // namespace coil
