/*
 * Runs a stack of balls that flees until bitten, then loses its bottom ball and hops to a new
 * spot. Damage switches the collider off, which also stops the fleeing, and the end of AnimateJump
 * switches it on again. The full stack is kept apart from the balls still left, so that Start can
 * rebuild a snowman that was partly eaten.
 */
#include "crowd/SnowMan.h"

#include <array>

#include "crowd/Eatable.h"
#include "crowd/Motion.h"
#include "crowd/SnowmanPart.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleEffect.h"

namespace coil {
namespace {

// A hop takes this share of the time that running as far would.
constexpr float kHopTimeShare = 0.25f;
constexpr float kProbeLength = 2;

}  // namespace

void SnowMan::Wake() {
    // Must precede any bite or linking: this copy stays whole while Damage erases from the other
    // list, and the seats are read while each ball is still in place.
    parts = snowmanParts;
    for (const Ref<SnowmanPart> part : parts) {
        seats.push_back({part->Owner().LocalPosition(), part->Owner().LocalScale()});
    }
    eatable->onDisable.Register(this, &SnowMan::DisableParts);
    eatable->onDamage.Register(this, &SnowMan::Damage);
}

void SnowMan::Start() {
    Enemy::Start();
    // Gathering comes before linking, which moves all but the bottom ball out to the snowman's
    // parent again.
    GatherParts();
    snowmanParts = parts;
    for (const Ref<SnowmanPart> part : snowmanParts) part->Owner().SetActive(true);
    SetupSnowParts();
}

// The trailing balls belong to the level, and would otherwise stay behind in it.
void SnowMan::OnDisabled() {
    Enemy::OnDisabled();
    GatherParts();
}

void SnowMan::GatherParts() {
    for (size_t i = 0; i < parts.size(); ++i) {
        // Balls and seats match by index, so a missing ball is skipped without shifting the rest.
        if (!parts[i]) continue;
        parts[i]->SitOn(Owner());
        // SitOn puts a ball at the bottom position, so its own seat has to be restored afterwards.
        parts[i]->Owner().SetLocalPosition(seats[i].position);
        parts[i]->Owner().SetLocalScale(seats[i].scale);
    }
}

void SnowMan::SetupSnowParts() {
    SnowmanPart::Link(snowmanParts, Owner());
}

void SnowMan::DisableParts() {
    for (const Ref<SnowmanPart> part : snowmanParts) part->Owner().SetActive(false);
}

void SnowMan::RangeFixedUpdate() {
    if (_collider->IsEnabled()) Run();
}

void SnowMan::Damage() {
    _collider->SetEnabled(false);
    fx->Play();
    if (snowmanParts.empty()) return;
    snowmanParts.front()->Owner().SetActive(false);
    snowmanParts.erase(snowmanParts.begin());
    // After the last ball there is no hop, so the collider stays off.
    if (snowmanParts.empty()) return;
    // The new bottom ball was trailing the one just removed, and must be tied to the snowman
    // before it hops.
    snowmanParts.front()->SitOn(Owner());
    Jump();
}

Vec3 SnowMan::FindPosition() const {
    std::array<float, 8> angles{0, 45, 90, 135, 180, 225, 270, 315};
    Random::Shuffle(angles);
    const Vec3 position = Owner().Position();
    const float reach = SnakeHeadScale() * jumpDistance;
    // With a wall in every direction it hops on the spot.
    Vec3 candidate = position;
    for (const float angle : angles) {
        const Vec3 direction = TurnAboutY(angle) * kRight;
        if (Physics::Raycast({position + kUp, direction}, reach, wallMask)) continue;
        // Kept even if no ground is found, so the last spot clear of walls is the fallback.
        candidate = position + direction * reach;
        // Starts 1 above the spot and reaches 2 down, so ground up to 1 below it counts.
        if (Physics::Raycast({candidate + kUp, kDown}, kProbeLength, groundMask)) break;
    }
    return candidate;
}

void SnowMan::Jump() {
    const Vec3 target = FindPosition();
    const float duration = SecondsToReach(Owner(), target, speed) * kHopTimeShare;
    AnimateJump(Owner(), target, jumpHeight * SnakeHeadScale(), duration);
}

Task SnowMan::AnimateJump(Ref<Object> other, Vec3 finalPosition, float height, float duration) {
    Leap hop(other->Position(), finalPosition, height, duration);
    while (!hop.IsOver()) {
        TurnToward(Owner(), hop.Direction(), _currentRotationSpeed * Time::FixedStep());
        other->SetPosition(hop.Advance(jumpCurve));
        // Keeps physics from adding its own motion to the scripted arc.
        _rigidbody->SetVelocity({});
        co_await NextFrame();
    }
    other->SetPosition(hop.Landing());
    _collider->SetEnabled(true);
}

}  // namespace coil
