#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace coil {

// The edge of an island's walkable ground: a closed line of (x, z) points with its corners rounded off.
class Coastline {
public:
    struct Point {
        Vec2 at;
        // Toward the sea.
        Vec2 outward;

        Vec2 Out(float distance) const { return at + outward * distance; }
    };

    // Where a straight line first comes onto the island, and where it last leaves it.
    struct Extent {
        float from, to;
    };

    Coastline() = default;
    // A corner's curve begins up to `rounding` before it, and is made of straight pieces.
    Coastline(std::span<const Vec2> corners, float rounding, float degreesPerPiece);

    // Counter-clockwise.
    std::span<const Point> Points() const { return points; }
    const Point& After(size_t index) const { return points[(index + 1) % points.size()]; }
    // The line moved toward the sea.
    std::vector<Vec2> Widened(float distance) const;
    // Points along it, about `spacing` apart.
    std::vector<Point> Every(float spacing) const;

    // How far inland a place lies; negative at sea.
    float Depth(Vec2 place) const;
    std::optional<Extent> AlongZ(float x) const { return Crossings(0, x); }
    std::optional<Extent> AlongX(float z) const { return Crossings(1, z); }

    // The corners of the rectangle around it.
    Vec2 Lowest() const { return lowest; }
    Vec2 Highest() const { return highest; }

private:
    std::optional<Extent> Crossings(int axis, float value) const;

    std::vector<Point> points;
    Vec2 lowest{};
    Vec2 highest{};
};

}  // namespace coil
