#pragma once

#include <memory>

#include "platform/render/ParticleEffect.h"

namespace coil {

namespace snake_effects {

using Style = std::shared_ptr<const ParticleStyle>;

// These two are measured in the radius of the loop.
Style LoopClosed();
Style Feast();

// These are measured in head scales.
Style LevelUp();
Style Fever();
Style SpeedBoost();
Style CapacityBoost();

// In the scale of a carried bone.
Style BoneDust();

}  // namespace snake_effects

}  // namespace coil
