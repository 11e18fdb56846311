#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Object.h"

namespace coil {

class CanvasGroup;

enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    // Overshoots, then settles.
    OutBack,
    // These two end where they began: out to the far value and back, and a full swing to either side.
    Pulse,
    Wave,
};

float Eased(Ease ease, float t);

struct Timing {
    float seconds = 0.25f;
    Ease ease = Ease::Out;
    float delay = 0;
};

// A piece of animation: steps that each take one value from here to there. Steps on the same property
// of the same object follow one another, in the order in which they were added.
class Clip {
public:
    enum class Property { Position, Rotation, Scale, Alpha, Custom };

    struct Step {
        Property property;
        Ref<Object> target;
        Vec3 from, to;
        Timing timing;
        std::function<void(Vec3)> apply;
    };

    // All in the object's local space; turns are Euler angles.
    Clip& Move(Object& target, Vec3 from, Vec3 to, Timing timing = {});
    Clip& Turn(Object& target, Vec3 from, Vec3 to, Timing timing = {});
    Clip& Scale(Object& target, Vec3 from, Vec3 to, Timing timing = {});
    Clip& Scale(Object& target, float from, float to, Timing timing = {});
    Clip& Fade(CanvasGroup& target, float from, float to, Timing timing = {});
    // Anything else.
    Clip& Drive(std::function<void(float)> apply, float from, float to, Timing timing = {});

    float Seconds() const;
    // Puts everything as it is at that time.
    void Sample(float time) const;

    std::vector<Step> steps;
};

}  // namespace coil
