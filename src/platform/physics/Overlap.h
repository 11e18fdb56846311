#pragma once

#include <optional>

#include "platform/physics/Shape.h"

namespace coil {

bool Overlap(const Shape& a, const Shape& b);

// A sphere has come to where it is by `travel`. The share of that way, from 0 to 1, at which it ran into
// the other shape; nothing if it did not, or was in it from the start.
std::optional<float> Sweep(const Shape& sphere, Vec3 travel, const Shape& other);

}  // namespace coil
