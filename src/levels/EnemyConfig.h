#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Template.h"

namespace coil {

class BrenmarPooledPrefab;

// Where a level puts one pooled creature, inside its enemy set-up.
struct EnemyConfig {
    EnemyConfig() = default;
    explicit EnemyConfig(const BrenmarPooledPrefab& placed);

    void ApplyTo(Object& object) const;

    Vec3 position{};
    // The creature's eaten flag is stored under it, so it is unique in the level.
    std::string gameObjectName;
    Vec3 scale{1};
    Quat rotation = kNoRotation;
    std::string poolID;
};

// The pooled templates that placements refer to.
struct PrefabData {
    // Throws an `Error` when there is none.
    const Template<BrenmarPooledPrefab>& Find(std::string_view poolID) const;

    std::vector<Template<BrenmarPooledPrefab>> prefabs;
};

}  // namespace coil
