#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace coil {

// The outline without repeated points, wound counter-clockwise.
std::vector<Vec2> TidyOutline(std::span<const Vec2> outline);
// Triangles that fill a tidy outline, as indices into it. One that crosses itself is filled roughly.
std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vec2> outline);

}  // namespace coil
