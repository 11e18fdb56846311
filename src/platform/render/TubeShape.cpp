#include "platform/render/TubeShape.h"

namespace coil {
namespace {

constexpr int kSides = 16;
constexpr int kDomeSteps = 4;
// A span gets a ring for every so much that it bends, in radians.
constexpr float kBendPerRing = 0.11f;
constexpr int kMostRingsPerSpan = 6;
constexpr float kShortestSpan = 0.01f;
constexpr float kThinnest = 0.02f;
// How strongly each ring's back is drawn toward the sky, so that no roll builds up along the tube.
constexpr float kRighting = 0.2f;
// In a bend tighter than the tube is thick, the inner side of a ring would reach past the next ring and
// turn the skin inside out. It keeps to this share of the way there.
constexpr float kCreaseRoom = 0.85f;
constexpr int kKeepOutRounds = 4;

// Sideways and upward, from the belly round to the belly, where the seam does not show.
const std::array<Vec2, kSides + 1> kCircle = [] {
    std::array<Vec2, kSides + 1> circle;
    for (int side = 0; side <= kSides; ++side) {
        const float angle = 2 * kPi * (side % kSides) / kSides - kPi;
        circle[side] = {std::sin(angle), std::cos(angle)};
    }
    return circle;
}();

template <class T>
T AtOrLast(const std::vector<T>& values, size_t index, T none) {
    return values.empty() ? none : values[std::min(index, values.size() - 1)];
}

Vec3 UnitOr(Vec3 v, Vec3 fallback) {
    const Vec3 unit = Unit(v);
    return unit == Vec3{} ? fallback : unit;
}

// How far a ring can reach out from its middle in a direction before it meets another ring's plane.
float RoomToward(const TubeShape::Ring& ring, Vec3 out, const TubeShape::Ring& other) {
    const float room = glm::dot(other.center - ring.center, other.tangent) / glm::dot(out, other.tangent);
    return room > 0 ? room : std::numeric_limits<float>::infinity();
}

// Moves the pieces of the tube that pass through the column out sideways, each as a whole and away from the
// column's middle, until the tube only touches it. Moving the points alone is not enough where the body winds
// tightly round the column: two points clear of it on either side join across it. A few rounds settle the
// pieces that moving their neighbours pushed back in. The first point stays, and the piece from it is moved
// at its other end alone.
void KeepOut(const TubeClearance& column, std::span<const float> radii, std::vector<Vec3>& path) {
    const Vec3 foot = column.Owner().Position();
    const float scale = column.Owner().Scale().x;
    const Vec2 middle = OnMap(foot);
    for (int round = 0; round < kKeepOutRounds; ++round) {
        for (size_t i = 1; i < path.size(); ++i) {
            const float radius = radii[std::min(i, radii.size() - 1)];
            if (std::min(path[i - 1].y, path[i].y) - radius > foot.y + column.height * scale) continue;
            const Vec2 from = OnMap(path[i - 1]), piece = OnMap(path[i]) - from;
            const float length = Length(piece);
            const float share =
                i == 1 || length < kShortestSpan
                    ? 1
                    : std::clamp(glm::dot(middle - from, piece) / (length * length), 0.0f, 1.0f);
            const Vec2 out = from + piece * share - middle;
            const float wanted = column.radius * scale + radius;
            if (Length(out) >= wanted) continue;
            const Vec2 way = Length(out) > kShortestSpan ? Unit(out)
                             : length > kShortestSpan    ? Vec2(-piece.y, piece.x) / length
                                                         : Vec2(1, 0);
            const Vec3 shift = OnGround(way * (wanted - Length(out)));
            if (i > 1) path[i - 1] += shift;
            path[i] += shift;
        }
    }
}

// A chain pushed back on itself may leave its first point, fold and come back past it, and the fold would
// stick out behind it. Where the chain comes back so soon within the tube's thickness of its first point, it
// is drawn straight from there to the last point that does, and so the fold stays where the tube begins.
void TuckFold(float radius, std::vector<Vec3>& path) {
    size_t last = 0;
    float along = 0, farthest = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        along += Distance(path[i - 1], path[i]);
        if (along > 2 * kPi * radius) break;
        const float away = Distance(path[0], path[i]);
        if (away < farthest && away < 2 * radius) last = i;
        farthest = std::max(farthest, away);
    }
    for (size_t i = 1; i < last; ++i) {
        path[i] = Lerp(path[0], path[last], static_cast<float>(i) / static_cast<float>(last));
    }
}

}  // namespace

void TubePath(std::vector<Vec3>& path, std::span<const float> radii, std::vector<Vec3>& eased) {
    if (!radii.empty()) TuckFold(radii.front(), path);
    eased.assign(path.begin(), path.end());
    if (radii.empty()) return;
    float total = 0;
    for (size_t i = 1; i < path.size(); ++i) total += Distance(path[i - 1], path[i]);
    float along = 0;
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        along += Distance(path[i - 1], path[i]);
        // The window narrows toward the ends, so that they stay where they are.
        const float reach = std::min({radii[std::min(i, radii.size() - 1)], along, total - along});
        if (!(reach > kShortestSpan)) continue;
        // The sum of the path's points over the window, each piece by its length within it.
        Vec3 sum{};
        const auto take = [&](size_t from, size_t to, float start, float lowest, float highest) {
            const float length = Distance(path[from], path[to]);
            const float first = std::max(lowest - start, 0.0f), last = std::min(highest - start, length);
            if (last > first) sum += Lerp(path[from], path[to], (first + last) / 2 / length) * (last - first);
        };
        float start = along;
        for (size_t k = i; k > 0 && start > along - reach; --k) {
            start -= Distance(path[k - 1], path[k]);
            take(k - 1, k, start, along - reach, along + reach);
        }
        start = along;
        for (size_t k = i; k + 1 < path.size() && start < along + reach; ++k) {
            take(k, k + 1, start, along - reach, along + reach);
            start += Distance(path[k], path[k + 1]);
        }
        eased[i] = sum / (2 * reach);
    }
    for (const TubeClearance* column : Roster<TubeClearance>::Members()) KeepOut(*column, radii, eased);
}

void TubeShape::Build(const TubeRenderer& tube, Vec3 origin) {
    rings.clear();
    vertices.clear();
    indices.clear();
    if (tube.points.empty() || tube.radii.empty()) return;

    PlaceKnots(tube, origin);
    AimKnots();
    AddDome(knots.front(), -kDomeSteps, 0);
    for (size_t i = 1; i < knots.size(); ++i) AddSpan(knots[i - 1], knots[i]);
    AddDome(knots.back(), 1, kDomeSteps);
    CarryUpAlong();
    for (size_t i = 0; i < rings.size(); ++i) AddSkin(i);
}

void TubeShape::PlaceKnots(const TubeRenderer& tube, Vec3 origin) {
    knots.clear();
    for (size_t i = 0; i < tube.points.size(); ++i) {
        Ring knot{.center = tube.points[i] - origin,
                  .radius = std::max(kThinnest, AtOrLast(tube.radii, i, 0.0f)),
                  .color = AtOrLast(tube.colors, i, Color32()).ToColor()};
        if (!knots.empty()) {
            const Ring& last = knots.back();
            const float span = Distance(last.center, knot.center);
            if (!(span >= kShortestSpan)) continue;
            knot.along = last.along + span / (kPi * (last.radius + knot.radius));
        }
        knots.push_back(knot);
    }
}

void TubeShape::AimKnots() {
    Vec3 behind{};
    for (size_t i = 0; i < knots.size(); ++i) {
        const Vec3 ahead = i + 1 < knots.size() ? Unit(knots[i + 1].center - knots[i].center) : Vec3{};
        knots[i].tangent = UnitOr(behind + ahead, kForward);
        behind = ahead;
    }
}

// A cubic curve that leaves and meets the knots along their tangents.
void TubeShape::AddSpan(const Ring& from, const Ring& to) {
    const Vec3 chord = to.center - from.center;
    const float length = Length(chord);
    const Vec3 leaving = from.tangent * length, arriving = to.tangent * length;
    const Vec3 square = 3.0f * chord - 2.0f * leaving - arriving, cube = leaving + arriving - 2.0f * chord;
    const float bend =
        (Distance(leaving, chord) + Distance(chord, arriving) + std::abs(to.radius - from.radius)) / length;
    const int steps = std::clamp(SaturatingInt(bend / kBendPerRing), 0, kMostRingsPerSpan - 1) + 1;
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps;
        rings.push_back({.center = from.center + (leaving + (square + cube * t) * t) * t,
                         .tangent = UnitOr(leaving + (2.0f * square + 3.0f * cube * t) * t, to.tangent),
                         .radius = Lerp(from.radius, to.radius, t),
                         .color = Lerp(from.color, to.color, t),
                         .along = Lerp(from.along, to.along, t)});
    }
}

void TubeShape::AddDome(const Ring& end, int firstStep, int lastStep) {
    for (int step = firstStep; step <= lastStep; ++step) {
        const float latitude = kPi / 2 * step / kDomeSteps;
        Ring& ring = rings.emplace_back(end);
        ring.dome = std::sin(latitude);
        ring.center += end.tangent * (end.radius * ring.dome);
        ring.along += latitude / (2 * kPi);
    }
}

// Each ring takes its back from the one before, so the skin never twists.
void TubeShape::CarryUpAlong() {
    Vec3 up = kUp;
    for (Ring& ring : rings) {
        up += kUp * kRighting;
        up = UnitOr(up - ring.tangent * glm::dot(up, ring.tangent), LookAlong(ring.tangent) * kUp);
        ring.up = up;
    }
}

void TubeShape::AddSkin(size_t ringIndex) {
    const Ring& ring = rings[ringIndex];
    const Ring& before = rings[ringIndex > 0 ? ringIndex - 1 : 0];
    const Ring& after = rings[std::min(ringIndex + 1, rings.size() - 1)];
    // Where the tube thins, its surface leans toward the thin end.
    const Vec3 slope = Unit({before.radius - after.radius, Distance(before.center, after.center), 0});
    const float lean = ring.dome != 0 ? ring.dome : slope.x;
    const float upright = std::sqrt(std::max(0.0f, 1 - lean * lean));
    const float radius = ring.radius * (ring.dome != 0 ? upright : 1);
    const Vec3 right = glm::cross(ring.up, ring.tangent);
    const Color32 color = ring.color;

    for (int side = 0; side <= kSides; ++side) {
        const Vec3 out = right * kCircle[side].x + ring.up * kCircle[side].y;
        const float reach = std::min(
            radius, kCreaseRoom * std::min(RoomToward(ring, out, before), RoomToward(ring, out, after)));
        const auto here = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({{ring.center + out * reach, out * upright + ring.tangent * lean, color},
                            ring.tangent * upright,
                            {ring.along, static_cast<float>(side) / kSides - 0.5f}});
        if (ringIndex == 0 || side == 0) continue;
        const std::uint32_t behind = here - (kSides + 1);
        indices.insert(indices.end(), {behind - 1, here - 1, here, behind - 1, here, behind});
    }
}

}  // namespace coil
