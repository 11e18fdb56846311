#pragma once

#include "crowd/HumanoidEnemy.h"

namespace coil {

class EnemyLevelSetup;

// The common stickman: it runs from the snake, and walks home while the snake rests on a safe spot.
class Human : public HumanoidEnemy {
public:
    void Stop();
    virtual void Run();
    // Nothing but arriving ends the walk.
    Task GoToStartPosition();
    void RemoveAdittional();

    void Start() override;

private:
    void OnIdle() override { Stop(); }
    void OnRange() override {}
    void OnResetingState() override { GoToStartPosition(); }
    void IdleFixedUpdate() override {}
    void RangeFixedUpdate() override { Run(); }

    void JoinGoal();
    void StepHome();

    // The level whose goal it has raised.
    Ref<EnemyLevelSetup> joinedSetup;
};

}  // namespace coil
