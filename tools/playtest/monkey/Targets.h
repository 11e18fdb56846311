#pragma once

#include <map>
#include <string>

#include "platform/core/Random.h"
#include "platform/core/Ref.h"

namespace coil {
class Object;
}

namespace coil::playtest {

// Picks what the monkey goes for. Points are screen points.
class Targets {
public:
    explicit Targets(RandomStream& random) : random(random) {}

    // Now and then a little outside the picture, where the bars of a wide window are.
    Vec2 AnyPoint();
    // Mostly one that can be pressed, and otherwise one that is covered or on its way out.
    Vec2 AnyButton();
    // Of the egg board, also when that is closed.
    Vec2 AnyPlace();
    // A zone, a pickup or an egg, if the level has any.
    Ref<Object> AnyLandmark();

private:
    RandomStream& random;
    std::map<std::string, int> timesPicked;
};

}  // namespace coil::playtest
