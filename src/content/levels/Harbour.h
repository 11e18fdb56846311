#pragma once

#include "content/levels/LevelPlan.h"

namespace coil {

class MeshBuilder;

inline constexpr float kJettyHalfWidth = 1.1f;

// One at either end of the island.
void AddJetties(MeshBuilder& mesh, const LevelPlan& plan);
// What bobs beside the near jetty, where the player looks out to sea at every delivery.
void AddMoorings(Object& waterline, const LevelPlan& plan);

}  // namespace coil
