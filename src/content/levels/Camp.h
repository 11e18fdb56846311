#pragma once

#include "content/levels/LevelPlan.h"

namespace coil {

class Money;

// The sandy safe area at the near end, with the drop-off, the money machine and the upgrade zone.
void BuildCamp(Object& root, const LevelPlan& plan, const Template<Money>& bill);
// Whether a zone or the machine is there. The place is counted from the middle of the near coast.
bool IsTakenByCamp(Vec2 place);

}  // namespace coil
