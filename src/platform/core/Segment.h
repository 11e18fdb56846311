#pragma once

#include "platform/core/Math.h"

namespace coil {

// A straight piece of a line. It may be a single point.
struct Segment {
    Vec3 from;
    Vec3 to;

    Vec3 At(float share) const { return from + (to - from) * share; }
    // How far along it the point nearest to `point` lies, from 0 to 1.
    float ShareNearest(Vec3 point) const {
        const Vec3 along = to - from;
        const float lengthSquared = glm::dot(along, along);
        return lengthSquared > 0 ? Clamp01(glm::dot(point - from, along) / lengthSquared) : 0;
    }
    Vec3 Nearest(Vec3 point) const { return At(ShareNearest(point)); }

    // Its point nearest to another segment. Of parallel ones, it is the one facing the other's middle.
    Vec3 Nearest(const Segment& other) const {
        constexpr float kParallel = 1e-6f;
        const Vec3 u = to - from, v = other.to - other.from, w = other.from - from;
        const float uu = glm::dot(u, u), uv = glm::dot(u, v), vv = glm::dot(v, v);
        const float skew = uu * vv - uv * uv;
        if (skew <= kParallel * uu * vv) return Nearest(other.Nearest(Nearest(other.At(0.5f))));
        return Nearest(other.Nearest(At(Clamp01((glm::dot(u, w) * vv - glm::dot(v, w) * uv) / skew))));
    }
};

}  // namespace coil
