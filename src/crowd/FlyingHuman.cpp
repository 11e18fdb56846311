/*
 * Alternates between flight and refuelling in tasks that run frame by frame, so both physics steps
 * stay empty. Coming into range starts a flight, and an empty tank leads to ResetFuel, which lands
 * the creature, waits, fills the tank and takes off again if the snake is still in range.
 */
#include "crowd/FlyingHuman.h"

#include "foundation/VectorExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleEffect.h"

namespace coil {
namespace {

// It wears the colour of a creature this much larger.
constexpr float kColorScaleBonus = 0.5f;
constexpr float kDriftRate = 0.1f;
constexpr float kRefuelling = -1;
constexpr float kRefuelSeconds = 6;
constexpr float kHomeRadius = 0.5f;
constexpr float kHomewardTurnRate = 20;

}  // namespace

void FlyingHuman::Start() {
    HumanoidEnemy::Start();
    UpdateColor(Owner().LocalScale().x + kColorScaleBonus);
    currentFuel = fuel;
    runningDistance = {};
    // A pooled creature may have been put away in mid-flight, with its body kinematic and its
    // jetpack on.
    Stop();
}

void FlyingHuman::OnRange() {
    // Fuel reads -1 during refuelling, so coming into range then does nothing, and ResetFuel
    // starts the flight later.
    if (currentFuel > 0) StartFlying();
}

Task FlyingHuman::StartFlying() {
    Log::Info("StartFlying");
    while (currentFuel > 0) {
        SetSolid(false);
        _rigidbody->SetKinematic(true);
        SetCurrentAnimationState(AnimationState::Floating);
        Hover(Time::Delta());
        currentFuel -= Time::Delta();
        if (!jetpackFx->IsPlaying()) jetpackFx->Play();
        co_await NextFrame();
    }
    ResetFuel();
}

void FlyingHuman::Hover(float seconds) {
    const Vec3 position = Owner().Position();
    // The hover point drifts toward the snake, faster the wider the gap: at 10 units and a speed
    // of 4 it gains 10 * 4 * 0.1 = 4 units a second.
    runningDistance +=
        IgnoreY(_snakeHeadTransform->Position() - position) * (seconds * _currentSpeed * kDriftRate);
    // Measured from home, so the height does not add up over the frames: a head scale of 2 and a
    // yDistance of 5 keep it 10 above its start.
    const Vec3 hoverPoint = _startPosition + kUp * (yDistance * SnakeHeadScale()) + IgnoreY(runningDistance);
    Owner().SetPose({Lerp(position, hoverPoint, seconds * _currentSpeed),
                     Slerp(Owner().Rotation(), LookAlong(runningDistance), seconds * _currentRotationSpeed)});
}

Task FlyingHuman::ResetFuel() {
    Stop();
    currentFuel = kRefuelling;
    co_await RealSeconds(kRefuelSeconds);
    currentFuel = fuel;
    if (CurrentEnemyState() == EnemyState::InRange) StartFlying();
}

void FlyingHuman::Stop() {
    _rigidbody->SetKinematic(false);
    SetSolid(true);
    SetCurrentAnimationState(AnimationState::Idle);
    if (jetpackFx->IsPlaying()) jetpackFx->Stop();
}

void FlyingHuman::OnResetingState() {
    GoToStartPosition();
    runningDistance = {};
    Owner().SetRotation(_startRotation);
}

Task FlyingHuman::GoToStartPosition() {
    // Ends within half a unit of home and does not snap to the exact spot.
    while (Distance(Owner().Position(), _startPosition) > kHomeRadius) {
        Owner().SetPose({MoveTowards(Owner().Position(), _startPosition, _currentSpeed * Time::Delta()),
                         Slerp(Owner().Rotation(), _startRotation, Time::Delta() * kHomewardTurnRate)});
        co_await NextFrame();
    }
}

}  // namespace coil
