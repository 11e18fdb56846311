/*
 * Joins keys with cubic pieces, each shaped by the values and slopes at its two ends. Slopes are
 * worked out once, at construction, or given outright for the fixed shapes, and evaluation relies
 * on keys in ascending time.
 */
#include "platform/core/Curve.h"

namespace coil {
namespace {

float Slope(Vec2 from, Vec2 to) {
    return (to.y - from.y) / (to.x - from.x);
}

// The harmonic mean of the slopes on both sides keeps a piece within its two keys.
float SlopeAt(const std::vector<Vec2>& points, size_t i) {
    if (points.size() < 2) return 0;
    if (i == 0) return Slope(points[0], points[1]);
    const float before = Slope(points[i - 1], points[i]);
    if (i + 1 == points.size()) return before;
    const float after = Slope(points[i], points[i + 1]);
    // Slopes of 1 and 3 give 1.5. A flat side or a change of direction gives 0, which also avoids
    // dividing by a zero sum.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve() : keys{{0, 0, 1}, {1, 1, 1}} {}

Curve::Curve(const std::vector<Vec2>& points) {
    for (size_t i = 0; i < points.size(); ++i) keys.push_back({points[i].x, points[i].y, SlopeAt(points, i)});
}

Curve Curve::EaseInOut() {
    Curve curve;
    curve.keys = {{0, 0, 0}, {1, 1, 0}};
    return curve;
}

Curve Curve::Arc() {
    Curve curve;
    // With these slopes the cubic reduces to 4t(1 - t), which is 1 at t = 0.5.
    curve.keys = {{0, 0, 4}, {1, 0, -4}};
    return curve;
}

float Curve::Evaluate(float time) const {
    // Finds the first key after `time`, so a time exactly on a key starts the piece to its right.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& a = next[-1];
    const Key& b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float u = 1 - t;
    return u * u * ((1 + 2 * t) * a.value + t * span * a.slope) +
           t * t * ((1 + 2 * u) * b.value - u * span * b.slope);
}

}  // namespace coil
