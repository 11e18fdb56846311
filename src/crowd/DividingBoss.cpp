/*
 * Runs a boss that splits into smaller, faster copies at each hit until its scales run out.
 * `canEat` gates this: while a copy is in the air it neither runs nor divides, until Jump sets the
 * flag. Jump, Run and BounceOff share `direction`, which stays level.
 */
#include "crowd/DividingBoss.h"

#include "crowd/Motion.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/Tags.h"
#include "foundation/VectorExtensions.h"
#include "foundation/VibrationManager.h"
#include "levels/EnemyLevelSetup.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace coil {
namespace {

// The animator's parameter for the speed over the ground.
constexpr std::string_view Velocity = "Velocity";

constexpr float kSpeedGainPerSplit = 1;
constexpr float kSmokeHeight = 0.5f;
constexpr float kLowestHeight = -5;

constexpr float kDirectionLength = 3;
constexpr float kJumpPush = 10;
constexpr float kJumpLift = 5;
constexpr float kJumpSpin = 5;
constexpr float kGhostSeconds = 0.2f;
constexpr float kLandingSeconds = 0.3f;

constexpr float kProbeHeight = 2;
constexpr float kProbeInLocalScales = 4;
// In a large level that would end inside its own body, and it would stick in corners.
constexpr float kShortestProbeInWorldScales = 1.8f;

}  // namespace

int DividingBoss::GetForceGoal() const {
    // Counts every boss in the tree when each splits in two: three scales make 1 + 2 + 4 = 7 hits.
    return SaturatingInt(std::exp2(scales.size()) - 1);
}

void DividingBoss::Divide() {
    // Clearing the flag at once keeps a second call from counting the same boss twice.
    if (!canEat) return;
    CurrentSetup().IncreaseAte();
    canEat = false;
    ++level;
    VibrationManager::Instance().MediumVibration();
    if (level < std::ssize(scales)) {
        for (int i = 0; i < divisions; ++i) SpawnCopy();
        // Detached, the effect outlives the boss, which is destroyed below.
        smoke->Owner().Detach();
        PlayAtPosition(*smoke, Owner().Position() + kUp * kSmokeHeight);
    } else {
        lastEffect->Owner().Detach();
        lastEffect->Play();
    }
    Owner().Destroy();
}

void DividingBoss::SpawnCopy() {
    DividingBoss& copy = prefab.Copy({Owner().Position(), kNoRotation, Owner().Parent()});
    copy.canEat = false;
    copy.level = level;
    copy.currentSpeed = currentSpeed + kSpeedGainPerSplit;
    copy.Owner().SetLocalScale(scales[level]);
    copy.Jump();
}

Task DividingBoss::Jump() {
    const Vec3 way = Unit(IgnoreY(Random::InUnitSphere()));
    direction = way * kDirectionLength;
    // Start may not have run on a fresh copy, so the body is looked up here.
    FindOwnBody();
    // The copies all start at one point, and without this they would collide with each other at
    // once.
    _collider->SetEnabled(false);
    _rigidbody->AddImpulse(way * kJumpPush + kUp * kJumpLift);
    _rigidbody->AddAngularImpulse((way + kUp) * kJumpSpin);
    co_await RealSeconds(kGhostSeconds);
    _collider->SetEnabled(true);
    co_await RealSeconds(kLandingSeconds);
    canEat = true;
}

void DividingBoss::PhysicsStep() {
    Run();
    animator->Set(Velocity, GroundSpeed());
    LookOutForWalls();
}

void DividingBoss::Run() {
    if (!canEat) return;
    StandOnGround();
    Owner().SetForward(direction);
    DriveForward(*_rigidbody, currentSpeed * SnakeHeadScale());
    // Falling out of the level counts as a hit, or the goal could not be reached.
    if (_rigidbody->Position().y < kLowestHeight) Divide();
}

void DividingBoss::LookOutForWalls() {
    // At a local scale of 0.5 and a world scale of 2, the reach is the larger of 2 and 3.6.
    const float reach = std::max(Owner().LocalScale().x * kProbeInLocalScales,
                                 Owner().Scale().x * kShortestProbeInWorldScales);
    const Ray probe{Owner().Position() + kUp * kProbeHeight, direction};
    if (const auto hit = Physics::Raycast(probe, reach, wallLayerMask)) BounceOff(hit->normal);
}

void DividingBoss::OnCollisionBegins(const Collision& collision) {
    if (collision.other.HasTag(tags::kNotWalkable) || collision.other.HasTag(tags::kBoss)) {
        BounceOff(collision.normal);
    }
}

// It stays level, and does not turn back into a wall that it is already leaving.
void DividingBoss::BounceOff(Vec3 normal) {
    const Vec3 away = Unit(IgnoreY(normal));
    // A negative product means that it is heading into the wall. Reflecting keeps the length: {3,
    // 0, 0} against {-1, 0, 0} becomes {-3, 0, 0}.
    if (glm::dot(direction, away) < 0) direction = glm::reflect(direction, away);
}

}  // namespace coil
