#pragma once

#include "content/levels/LevelPlan.h"

namespace coil {

// The theme's trees, stones and flowers and the two jetties, merged into a few meshes. A level always
// gets the same.
void BuildScenery(Object& root, const LevelPlan& plan);

// A locked fence from coast to coast, with a wall in it.
Object& BuildGate(Object& root, const Coastline& coast, float z);

}  // namespace coil
