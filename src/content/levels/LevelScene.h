#pragma once

#include "content/levels/LevelPlan.h"

namespace coil {

class Money;

// The templates that every level takes from the pools.
struct LevelSupplies {
    std::shared_ptr<const PrefabData> creatures;
    Template<Money> bill;
};

void BuildLevelScene(Scene& scene, const LevelPlan& plan, const LevelSupplies& supplies);

}  // namespace coil
