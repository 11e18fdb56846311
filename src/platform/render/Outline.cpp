/*
 * Fills a flat outline by clipping ears, cutting off one corner at a time until two points are
 * left. An ear must turn left, so Triangulate relies on the counter-clockwise order that
 * TidyOutline gives. The indices it returns refer to the points it was passed, so they go with the
 * tidied outline.
 */
#include "platform/render/Outline.h"

#include <numeric>

namespace coil {
namespace {

using Triangle = std::array<std::uint32_t, 3>;

// Positive when a, b, c turn left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - a);
}

Triangle CornerAt(std::span<const std::uint32_t> left, size_t at) {
    return {left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
}

bool IsEar(std::span<const Vec2> outline, std::span<const std::uint32_t> left, const Triangle& corner) {
    const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    // Points equal to a corner are passed over, or the corners would block their own ear.
    return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
               const Vec2 p = outline[index];
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                      Turn(c, a, p) >= 0;
           });
}

}  // namespace

std::vector<Vec2> TidyOutline(std::span<const Vec2> outline) {
    std::vector<Vec2> points;
    std::ranges::unique_copy(outline, std::back_inserter(points));
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
    float area = 0;
    // The fan sums to twice the signed area, concave or not; below zero means clockwise.
    for (size_t i = 2; i < points.size(); ++i) area += Turn(points[0], points[i - 1], points[i]);
    if (area < 0) std::ranges::reverse(points);
    return points;
}

std::vector<Triangle> Triangulate(std::span<const Vec2> outline) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<Triangle> triangles;
    // Moving on past each cut goes round the outline in laps, which avoids a fan of slivers.
    for (size_t at = 0; left.size() >= 3; at = (at + 1) % left.size()) {
        // If no ear turns up, a full lap ends where it began and that corner is cut anyway, so the
        // outline still shrinks.
        for (size_t tries = 0; tries < left.size() && !IsEar(outline, left, CornerAt(left, at)); ++tries) {
            at = (at + 1) % left.size();
        }
        triangles.push_back(CornerAt(left, at));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return triangles;
}

}  // namespace coil
