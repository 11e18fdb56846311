#pragma once

#include "content/levels/LevelPlan.h"

namespace coil {

// The theme's trees, stones and flowers and the two jetties, merged into a few meshes. A level always
// gets the same.
void BuildScenery(Object& root, const LevelPlan& plan);

}  // namespace coil
