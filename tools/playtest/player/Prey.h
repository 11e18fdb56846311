#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace coil {
class LevelStructure;
class Object;
}  // namespace coil

namespace coil::playtest {

class Helm;

// Creatures, or bosses, that one loop could take.
using Group = std::vector<Ref<Object>>;

// The middle of those that are still there.
std::optional<Vec2> MiddleOf(const Group& group);

// Picks what to loop next.
class PreyFinder {
public:
    // The most for the time that it will take; empty when nothing can be caught now.
    Group BestGroup(LevelStructure& level, const Helm& helm, float loopRadius);

private:
    struct Prey {
        Ref<Object> object;
        Vec2 position;
        float appeal;
    };
    struct Attempt {
        Ref<Object> object;
        double time;
    };

    std::vector<Prey> Sight(LevelStructure& level, const Helm& helm, float loopRadius) const;
    int AttemptsOn(const Object& object) const;

    // What has been gone for lately, and is still there, is not worth as much.
    std::vector<Attempt> attempts;
};

}  // namespace coil::playtest
