/*
 * Turns an outline into a closed line with rounded corners, whose points each know their outward
 * direction, and measures against it. The constructor does all the building, and the other methods
 * only walk the points. With fewer than three corners left after tidying there are no points:
 * lists and crossings come back empty, and every place is infinitely far outside.
 */
#include "content/levels/Coastline.h"

#include <limits>

#include "platform/core/Segment.h"
#include "platform/render/Outline.h"

namespace coil {
namespace {

// Of an edge, so that two curves never meet.
constexpr float kLongestCut = 0.47f;

void AddCorner(std::vector<Coastline::Point>& points, Vec2 before, Vec2 corner, Vec2 after, float rounding,
               float degreesPerPiece) {
    const Vec2 in = glm::normalize(corner - before), out = glm::normalize(after - corner);
    // Two neighbouring corners take at most 0.47 of their shared edge each, so an edge of 10 keeps
    // at least 0.6 between the curves.
    const float cut =
        std::min(rounding, kLongestCut * std::min(Distance(before, corner), Distance(corner, after)));
    const float turn = Degrees(std::acos(std::clamp(glm::dot(in, out), -1.0f, 1.0f)));
    // A right angle at 20 degrees per piece gives 5 pieces and so 6 points; a straight corner
    // still gets one piece.
    const int pieces = 1 + static_cast<int>(turn / degreesPerPiece);
    for (int i = 0; i <= pieces; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(pieces);
        const Vec2 heading = Unit(Lerp(in, out, t));
        // A quadratic curve from `cut` before the corner to `cut` after it. Outward is to the
        // right of the heading, which holds for a counter-clockwise line.
        points.push_back(
            {corner + (out * (t * t) - in * ((1 - t) * (1 - t))) * cut, {heading.y, -heading.x}});
    }
}

float DistanceToSegment(Vec2 place, Vec2 from, Vec2 to) {
    const Segment edge{OnGround(from), OnGround(to)};
    return Distance(place, OnMap(edge.Nearest(OnGround(place))));
}

}  // namespace

Coastline::Coastline(std::span<const Vec2> corners, float rounding, float degreesPerPiece) {
    const std::vector<Vec2> tidy = TidyOutline(corners);
    const size_t count = tidy.size();
    if (count < 3) return;
    for (size_t i = 0; i < count; ++i) {
        // Adding `count` first keeps the unsigned index from dropping below zero at the first
        // corner.
        AddCorner(points, tidy[(i + count - 1) % count], tidy[i], tidy[(i + 1) % count], rounding,
                  degreesPerPiece);
    }
    lowest = highest = points.front().at;
    for (const Point& point : points) {
        lowest = glm::min(lowest, point.at);
        highest = glm::max(highest, point.at);
    }
}

std::vector<Vec2> Coastline::Widened(float distance) const {
    std::vector<Vec2> line;
    for (const Point& point : points) line.push_back(point.Out(distance));
    return line;
}

std::vector<Coastline::Point> Coastline::Every(float spacing) const {
    std::vector<Point> stops;
    float next = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Point &from = points[i], &to = After(i);
        const float length = Distance(from.at, to.at);
        // What is left of the spacing carries over to the next edge: with a spacing of 3, edges of
        // 5 and 4 get stops at 0 and 3, then at 1. The spacing must be above zero for the loop to
        // end.
        for (; next < length; next += spacing) {
            stops.push_back(
                {Lerp(from.at, to.at, next / length), Lerp(from.outward, to.outward, next / length)});
        }
        next -= length;
    }
    return stops;
}

float Coastline::Depth(Vec2 place) const {
    float nearest = std::numeric_limits<float>::infinity();
    bool inside = false;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i].at, to = After(i).at;
        nearest = std::min(nearest, DistanceToSegment(place, from, to));
        // Counts edges that cross the place's height, and an odd number to its right means inside.
        // A corner exactly at that height belongs to one side only, and level edges drop out
        // before the division below.
        if ((from.y > place.y) == (to.y > place.y)) continue;
        if (place.x < Lerp(from.x, to.x, (place.y - from.y) / (to.y - from.y))) inside = !inside;
    }
    return inside ? nearest : -nearest;
}

std::optional<Coastline::Extent> Coastline::Crossings(int axis, float value) const {
    std::optional<Extent> extent;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i].at, to = After(i).at;
        if ((from[axis] > value) == (to[axis] > value)) continue;
        // The other coordinate of the crossing: with axis 1 and value 4, the x where the line
        // meets y = 4.
        const float at = Lerp(from, to, (value - from[axis]) / (to[axis] - from[axis]))[1 - axis];
        // Keeps only the outermost crossings, so 0, 2, 5 and 9 give 0 to 9, with the gap of a bay
        // included.
        extent = extent ? Extent{std::min(extent->from, at), std::max(extent->to, at)} : Extent{at, at};
    }
    return extent;
}

}  // namespace coil
