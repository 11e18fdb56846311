/*
 * Takes a stack of parts apart one hit at a time. Each physics step the boss runs from a near
 * snake or halts, while Damage sheds the lowest part and starts Jump, which blocks further hits
 * until canEat is true again. A hit that finds no parts left completes the level instead, so a
 * stack of 3 parts takes 4 hits. Jump keeps the landing in flight for as long as it lasts, and
 * Extent reads it from there.
 */
#include "crowd/JumpingBoss.h"

#include "crowd/Motion.h"
#include "crowd/SnowmanPart.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/VibrationManager.h"
#include "levels/EnemyLevelSetup.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"

namespace coil {
namespace {

constexpr float kRangeInHeads = 10;
// It cannot be hit for this many times the length of its flight.
constexpr float kSafeTimeFactor = 1.1f;
constexpr float kLowestPartHeight = 0.5f;

}  // namespace

void JumpingBoss::Wake() {
    SnowmanPart::Link(enemyParts, Owner());
    if (!enemyParts.empty()) enemyParts.front()->SitOn(Owner());
}

void JumpingBoss::FixPositions() {
    float height = kLowestPartHeight;
    for (const Ref<SnowmanPart> part : enemyParts) {
        // Each part rests on the scales below it: parts of scale 2 and 1 go to heights 0.5 and 0.5
        // + 2 * kSpacing.
        part->Owner().SetLocalPosition(kUp * height);
        height += part->Owner().LocalScale().x * SnowmanPart::kSpacing;
    }
}

void JumpingBoss::PhysicsStep() {
    animator->Set("Velocity", GroundSpeed());
    animator->Set("AnimationSpeed", currentSpeed);
    const float gap = Distance(snakeHeadTransform->Position(), Owner().Position());
    // In a leap canEat is false, so the boss does not drive forward against the positions that
    // AnimateJump sets.
    if (canEat && gap < SnakeHeadScale() * kRangeInHeads) {
        Run();
    } else {
        Stop();
    }
}

void JumpingBoss::Run() {
    StandOnGround();
    TurnToward(Owner(), Owner().Position() - snakeHeadTransform->Position(), Time::FixedStep());
    DriveForward(*_rigidbody, currentSpeed);
}

void JumpingBoss::Stop() {
    Halt(*_rigidbody);
}

void JumpingBoss::Damage() {
    if (!canEat) return;
    CurrentSetup().IncreaseAte();
    if (enemyParts.empty()) {
        Log::Info("Killed Boss");
        CurrentSetup().onLevelComplete.Raise();
    } else {
        ShedPart();
        Jump();
    }
    VibrationManager::Instance().MediumVibration();
}

void JumpingBoss::ShedPart() {
    Object& lowest = enemyParts.front()->Owner();
    // The position has to be read before the part is destroyed, and the erase has to follow before
    // the next part is at the front.
    PlayAtPosition(*ps, lowest.Position());
    lowest.Destroy();
    enemyParts.erase(enemyParts.begin());
    if (!enemyParts.empty()) enemyParts.front()->SitOn(Owner());
}

Task JumpingBoss::Jump() {
    if (!canEat) co_return;
    canEat = false;
    const Vec3 target = FarthestTarget();
    const float duration = SecondsToReach(Owner(), target, speed);
    const float height = yDistance * SnakeHeadScale();
    // It lands at the height that it leaves from.
    flight = Flight{{target.x, Owner().Position().y, target.z}, Extent().max.y + height};
    AnimateJump(Owner(), target, height, duration);
    // Runs on its own timer rather than waiting for AnimateJump: a flight of 2 s keeps the boss
    // out of reach for about 2.2 s.
    co_await RealSeconds(duration * kSafeTimeFactor);
    flight.reset();
    canEat = true;
}

Bounds JumpingBoss::Extent() const {
    Bounds extent = Boss::Extent();
    for (const Ref<SnowmanPart> part : enemyParts) {
        const float radius = part->Owner().Scale().x;
        const Vec3 middle = part->Owner().Position();
        // A radius of 2 and a partReach of 1.5 around a middle at height 5 cover heights 2 to 8.
        extent = extent.With(middle - radius * partReach).With(middle + radius * partReach);
    }
    if (!enemyParts.empty()) {
        const Object& top = enemyParts.back()->Owner();
        extent = extent.With(top.Position() + kUp * (top.Scale().x * crownReach));
    }
    if (!flight) return extent;
    // Measured from where the boss is now, so the second box slides onto the first as it nears the
    // landing.
    const Vec3 shift = flight->landing - Owner().Position();
    extent = extent.With(extent.min + shift).With(extent.max + shift);
    extent.max.y = std::max(extent.max.y, flight->ceiling);
    return extent;
}

// Of two that are equally far, the later.
Vec3 JumpingBoss::FarthestTarget() const {
    const Vec3 here = Owner().Position();
    // Starts at distance 0, so the first target passes the test wherever it is; with no targets
    // the boss would leap on the spot.
    Vec3 farthest = here;
    for (const Ref<Object> target : positions) {
        if (Distance(here, target->Position()) >= Distance(here, farthest)) farthest = target->Position();
    }
    return farthest;
}

Task JumpingBoss::AnimateJump(Ref<Object> other, Vec3 finalPosition, float height, float duration) {
    Leap leap(other->Position(), finalPosition, height, duration);
    while (!leap.IsOver()) {
        other->SetPosition(leap.Advance(jumpCurve));
        // Keeps the body from building up speed of its own between the positions set here.
        _rigidbody->SetVelocity({});
        co_await NextFrame();
    }
    other->SetPosition(leap.Landing());
}

}  // namespace coil
