#pragma once

#include "crowd/HumanoidEnemy.h"

namespace coil {

class ParticleEffect;

// A stickman with a jetpack. It hovers out of reach while its fuel lasts, and can be caught while it
// refuels on the ground.
class FlyingHuman : public HumanoidEnemy {
public:
    // Only an empty tank ends a flight.
    Task StartFlying();
    Task ResetFuel();
    Task GoToStartPosition();
    void Stop();

    void Start() override;

    Ref<ParticleEffect> jetpackFx;
    // The flying height, in snake heads.
    float yDistance = 5;
    // Seconds of flight: in a full tank, and left now (-1 while it refuels).
    float fuel = 3;
    float currentFuel = 3;
    // How far the hover point has drifted from home.
    Vec3 runningDistance{};

private:
    void OnIdle() override {}
    void OnRange() override;
    void OnResetingState() override;
    void IdleFixedUpdate() override {}
    void RangeFixedUpdate() override {}

    void Hover(float seconds);
};

}  // namespace coil
