#pragma once

#include "platform/render/ParticleEffect.h"

namespace coil::snake_effects {

// These two are measured in the radius of the loop.
StylePtr LoopClosed();
StylePtr Feast();

// These are measured in head scales.
StylePtr LevelUp();
StylePtr Fever();
StylePtr SpeedBoost();
StylePtr CapacityBoost();

// In the scale of a carried bone.
StylePtr BoneDust();

}  // namespace coil::snake_effects
