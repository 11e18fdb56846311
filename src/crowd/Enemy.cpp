/*
 * Runs the state machine whose handlers the subclasses fill in. FrameStep picks a state from the
 * snake's safe spot and distance, SetCurrentEnemyState calls the handler of a newly entered state
 * once, and PhysicsStep runs the step of whatever state it finds. Start has to come first, as it
 * finds the snake, records the home pose and sets the speeds.
 */
#include "crowd/Enemy.h"

#include "crowd/Motion.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "snake/Snake.h"

namespace coil {
namespace {

constexpr float kRangeInHeads = 20;
constexpr float kSpeedGainPerLevel = 0.1f;

}  // namespace

void Enemy::Start() {
    _snakeHead = Snake::Require();
    _snakeHeadTransform = _snakeHead->Owner();
    _startPosition = Owner().Position();
    _startRotation = Owner().Rotation();
    UpdateSpeed();

    // Nothing of a pooled creature's last life carries over.
    StopTasks();
    // Set directly, so no handler runs: a creature whose first frame is idle gets no OnIdle call.
    currentEnemyState = EnemyState::Idle;
    SetSolid(true);
    _rigidbody->SetVelocity({});
}

int Enemy::OwnLevel() const {
    const Ref<LevelStructure> level = Owner().GetInParents<LevelStructure>();
    return level ? level->level : LevelLoaderAsync::Require().Level();
}

void Enemy::UpdateSpeed() {
    // Works from the base values, so repeated calls do not add up. At level index 5 the gain is
    // 0.5, and a speed of 4 becomes 6.
    const float gain = static_cast<float>(OwnLevel()) * kSpeedGainPerLevel;
    _currentRotationSpeed = rotationSpeed + rotationSpeed * gain;
    _currentSpeed = speed + speed * gain;
}

float Enemy::SnakeHeadScale() const {
    return _snakeHeadTransform->LocalScale().x;
}

bool Enemy::IsSnakeInRange() const {
    // The range grows with the snake: a head scale of 1.5 gives 30 units, and exactly 30 is
    // already outside.
    return GroundDistance(Owner().Position(), _snakeHeadTransform->Position()) <
           SnakeHeadScale() * kRangeInHeads;
}

void Enemy::FrameStep() {
    if (_snakeHead->isOnSafeSpot) return SetCurrentEnemyState(EnemyState::ResetingState);
    SetCurrentEnemyState(IsSnakeInRange() ? EnemyState::InRange : EnemyState::Idle);
}

void Enemy::SetCurrentEnemyState(EnemyState state) {
    if (state == currentEnemyState) return;
    currentEnemyState = state;
    switch (state) {
        case EnemyState::Idle: return OnIdle();
        case EnemyState::InRange: return OnRange();
        case EnemyState::ResetingState: return OnResetingState();
    }
    throw Error("The enemy state {} is out of range", static_cast<int>(state));
}

void Enemy::PhysicsStep() {
    switch (currentEnemyState) {
        case EnemyState::Idle: return IdleFixedUpdate();
        case EnemyState::InRange: return RangeFixedUpdate();
        case EnemyState::ResetingState: return;
    }
    throw Error("The enemy state {} is out of range", static_cast<int>(currentEnemyState));
}

void Enemy::SetSolid(bool solid) {
    _collider->SetEnabled(solid);
    _rigidbody->SetGravity(solid);
}

void Enemy::Flee() {
    // A walk home turns the collider and gravity off, and running needs both.
    SetSolid(true);
    TurnToward(Owner(), Owner().Position() - _snakeHeadTransform->Position(),
               _currentRotationSpeed * Time::FixedStep());
    DriveForward(*_rigidbody, _currentSpeed);
}

}  // namespace coil
