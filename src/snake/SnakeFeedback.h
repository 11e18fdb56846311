#pragma once

#include "platform/scene/Object.h"

namespace coil {

class ParticleEffect;

// Shows an effect on the snake for as long as the speed or the capacity booster runs.
class SnakeBoosterFeedback : public Component {
public:
    void FrameStep() override;

    Ref<ParticleEffect> speed;
    Ref<ParticleEffect> capacity;
};

// Shows a sign on the snake for as long as its belly is full.
class SnakeCapacityFeedback : public Component {
public:
    void Wake() override;
    void FrameStep() override;

    Ref<Object> maxFeedback;
};

}  // namespace coil
