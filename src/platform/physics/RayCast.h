#pragma once

#include <optional>

#include "platform/physics/Shape.h"

namespace coil {

struct SurfaceHit {
    float distance;
    Vec3 normal;
};

// What the first `length` of a ray can reach.
Bounds BoundsOf(const Ray& ray, float length);

// Where a ray of unit direction enters the shape within `length`. An outline is hit on its top only.
std::optional<SurfaceHit> CastRay(const Ray& ray, float length, const Shape& shape);

}  // namespace coil
