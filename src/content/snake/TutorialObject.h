#pragma once

#include "platform/scene/Scene.h"

namespace coil {

struct MainScene;

// Adds the tutorial to the first level as a root object, with its arrow, and draws a circle around each
// group. Call it once the groups are in place and have their creatures. The second group's object is
// hidden until its turn, and `wayOut` must go when the level is unloaded.
void BuildTutorial(Scene& level, Object& firstGroup, Object& secondGroup, Object& wayOut);
// The same for a later level, in which the tutorial can only take up its lessons at the camp.
void BuildTutorial(Scene& level);
// The hand that shows how to steer, on the HUD, which must have been built.
void BuildSteeringHint(MainScene& main);

}  // namespace coil
