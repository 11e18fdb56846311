/*
 * Moves the stickman in two ways: away from the snake through its physics body, and home by
 * setting its pose each frame in a task. It has no collider or gravity on the way home and gets
 * both back on arrival. An additional stickman also enters itself in its level's goal, and leaves
 * the list there when its eatable is destroyed or disabled.
 */
#include "crowd/Human.h"

#include "crowd/Eatable.h"
#include "crowd/Motion.h"
#include "foundation/VectorExtensions.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/LevelStructure.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"

namespace coil {
namespace {

constexpr float kHomeRadius = 0.1f;
constexpr float kHomewardTurnFactor = 3;

}  // namespace

void Human::Start() {
    HumanoidEnemy::Start();
    SetCurrentAnimationState(AnimationState::Idle);
    UpdateColor(Owner().LocalScale().x);
    if (aditional) JoinGoal();
}

void Human::JoinGoal() {
    const Ref<EnemyLevelSetup> setup = Owner().GetInParents<LevelStructure>()->enemyLevelSetup;
    // Start runs again for a pooled stickman, and the same level must not count it or register its
    // handlers twice.
    if (setup == joinedSetup) return;
    joinedSetup = setup;
    ++setup->aditionalStickmans;
    setup->additional.push_back(eatable);
    eatable->onDestroy.Register(this, &Human::RemoveAdittional);
    eatable->onDisable.Register(this, &Human::RemoveAdittional);
}

void Human::RemoveAdittional() {
    // Takes away the list entry alone; the count in aditionalStickmans stays raised.
    if (joinedSetup) std::erase(joinedSetup->additional, eatable);
}

void Human::Stop() {
    SetCurrentAnimationState(AnimationState::Idle);
    Halt(*_rigidbody);
}

void Human::Run() {
    SetCurrentAnimationState(AnimationState::Running);
    Flee();
}

Task Human::GoToStartPosition() {
    // With its collider off nothing would slow it down, and it would slide away as fast as it walks.
    _rigidbody->SetVelocity({});
    while (GroundDistance(Owner().Position(), _startPosition) > kHomeRadius) {
        StepHome();
        co_await NextFrame();
    }
    SetCurrentAnimationState(AnimationState::Idle);
    // The loop stops up to 0.1 short and looks at ground distance only, so this closes the last
    // gap, height included, before the collider returns.
    Owner().SetPose({_startPosition, _startRotation});
    SetSolid(true);
}

void Human::StepHome() {
    SetSolid(false);
    const Vec3 position = Owner().Position();
    const float turn = _currentRotationSpeed * kHomewardTurnFactor * Time::FixedStep();
    Owner().SetPose({MoveTowards(position, _startPosition, _currentSpeed * Time::Delta()),
                     Slerp(Owner().Rotation(), LookAlong(IgnoreY(_startPosition - position)), turn)});
    SetCurrentAnimationState(AnimationState::Running);
}

}  // namespace coil
