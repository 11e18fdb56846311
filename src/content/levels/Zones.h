#pragma once

#include "platform/scene/Object.h"

namespace coil {

class MoneyMachine;

// The circles on the ground that the snake stops in. Places are in the level's units.
void BuildDropOff(Object& parent, Vec3 place, MoneyMachine& machine, Object& hopper);
void BuildUpgradeZone(Object& parent, Vec3 place);
// Returns the level's next-level object.
Object& BuildWayOut(Object& parent, Vec3 place);

}  // namespace coil
