#pragma once

#include <limits>

#include "platform/core/Math.h"

namespace coil {

// A box along the world's axes. A new one is empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 center, Vec3 half) { return {center - half, center + half}; }

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    bool operator==(const Bounds&) const = default;

    // Without branches, because in a crowd the answer is a coin toss.
    bool Meets(const Bounds& other) const {
        return (min.x <= other.max.x) & (other.min.x <= max.x) & (min.z <= other.max.z) &
               (other.min.z <= max.z) & (min.y <= other.max.y) & (other.min.y <= max.y);
    }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    Bounds Moved(Vec3 shift) const { return {min + shift, max + shift}; }
    Bounds With(Vec3 point) const { return {glm::min(min, point), glm::max(max, point)}; }
};

}  // namespace coil
