#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace coil {

// A smooth function through a few (time, value) keys, flat beyond the first and the last.
// It never overshoots between two keys, and a key higher or lower than both neighbours is a crest.
class Curve {
public:
    // The straight line from (0, 0) to (1, 1).
    Curve();
    // Keys come in ascending time; there is at least one.
    explicit Curve(const std::vector<Vec2>& points);

    static Curve EaseInOut();
    // The parabola of a jump: 0 at both ends and 1 in the middle.
    static Curve Arc();

    float Evaluate(float time) const;

private:
    struct Key {
        float time, value, slope;
    };
    std::vector<Key> keys;
};

}  // namespace coil
