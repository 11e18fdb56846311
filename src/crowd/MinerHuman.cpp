/*
 * Moves the miner round between digging and standing in the open. EnemyLoop sets the times: each
 * round picks a destination, starts Dive, waits, starts Appear and waits again. Those two tasks
 * move the miner down and up and switch currentMinerState, by which FrameStep steers it
 * underground or holds it still. Surface finds the ground for the miner's first placing, its
 * return and its trail.
 */
#include "crowd/MinerHuman.h"

#include "crowd/Eatable.h"
#include "crowd/Motion.h"
#include "foundation/VectorExtensions.h"
#include "levels/EnvironmentColor.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleEffect.h"
#include "ui/screens/InGameScreen.h"

namespace coil {
namespace {

// It sinks, and rises, in a quarter of a second.
constexpr float kBurrowRate = 4;
// In its own sizes, like its depth, so that the probe always starts above the ground.
constexpr float kProbeHeight = 5;
constexpr float kProbeLength = 20;

}  // namespace

void MinerHuman::Start() {
    _collider = Owner().Get<Collider>();
    body = Owner().Get<RigidBody>();
    level = Owner().GetInParents<LevelStructure>();
    // Cancels the parent's scale: a level scale of 2 under a parent of 0.5 gives a local scale of
    // 4, and so a size of 2. It has to precede the probe below, whose length depends on the size.
    Owner().SetLocalScale(level->Owner().LocalScale() / Owner().Parent()->Scale());
    if (const auto surface = Surface()) Owner().SetPosition(*surface);

    const auto& colors = colorData->GetMaterial(LevelLoaderAsync::Require().Level());
    particle->startColor = colors.top;
    particle2->startColor = colors.bottom;
    Owner().Get<Eatable>()->onDestroy.Register(
        [] { InGameScreen::instance->TextFeedback("MINER COLLECTED!"); });
    EnemyLoop();
}

Routine MinerHuman::EnemyLoop() {
    while (true) {
        UpdateDestination();
        Dive();
        // Dive is not awaited, so its own time comes out of this wait: of 15 s, about 0.2 go to
        // the animation and 0.25 to the sinking.
        co_await GameSeconds(downTime);
        Appear();
        co_await GameSeconds(upTime);
    }
}

void MinerHuman::UpdateDestination() {
    const Vec2 spot = Random::InUnitCircle();
    const Object& root = level->Owner();
    // With a distance of 20 and a root scale of 1.5, the spot lies at most 30 units from the root.
    desiredDestination = root.Position() + Vec3(spot.x, 0, spot.y) * (distance * root.LocalScale().x);
}

Task MinerHuman::Dive() {
    animator->SetTrigger("Dive");
    const Vec3 start = Owner().Position();
    const Vec3 end = start + kDown * (groundDistance * Size());
    co_await RealSeconds(timeToWait);
    for (float t = 0; t < 1;) {
        Owner().SetPosition(Lerp(start, end, t));
        t += Time::Delta() * kBurrowRate;
        co_await NextFrame();
    }
    // Switched off only once it has sunk, so it can still be caught on the way down.
    _collider->SetEnabled(false);
    currentMinerState = MinerState::GROUND;
}

Task MinerHuman::Appear() {
    // Comes first, so that FrameStep stops steering and UpdateParticle does not restart the trail
    // that is stopped below.
    currentMinerState = MinerState::IDLE;
    animator->SetTrigger("Appear");
    _collider->SetEnabled(true);
    particle->Stop();
    const Vec3 start = Owner().Position();
    // Where the probe finds no ground, it rises by the depth of a dive.
    const Vec3 end = Surface().value_or(start + kUp * (groundDistance * Size()));
    // At 50 frames a second t gains 0.08 a frame, so the last position set in the loop is 0.96 of
    // the way.
    for (float t = 0; t < 1;) {
        Owner().SetPosition(Lerp(start, end, t));
        t += Time::Delta() * kBurrowRate;
        co_await NextFrame();
    }
    // A slow frame would leave it buried to the waist, and it would fall through the ground.
    Owner().SetPosition(end);
}

void MinerHuman::FrameStep() {
    switch (currentMinerState) {
        case MinerState::IDLE: return Idle();
        case MinerState::GROUND: return OnGround();
    }
    throw Error("The miner state {} is out of range", static_cast<int>(currentMinerState));
}

void MinerHuman::Idle() {
    body->SetKinematic(false);
    // Wiped every frame, so that neither gravity nor a push carries it off while it stands.
    body->SetVelocity({});
}

void MinerHuman::OnGround() {
    body->SetKinematic(true);
    TurnToward(Owner(), desiredDestination - Owner().Position(), rotationSpeed * Time::FixedStep());
    // Nothing stops it at the destination: it keeps going forward and turning back toward the spot
    // until Appear changes the state. A speed of 3 at size 2 makes 6 units a second.
    Owner().SetPosition(Owner().Position() + IgnoreY(Owner().Forward()) * (speed * Size() * Time::Delta()));
}

void MinerHuman::UpdateParticle() {
    if (currentMinerState != MinerState::GROUND) return;
    if (!particle->IsPlaying()) particle->Play();
    // Without a hit the trail stays where it was last put.
    if (const auto surface = Surface()) particle->Owner().SetPosition(*surface);
}

std::optional<Vec3> MinerHuman::Surface() const {
    // Covers the ground from 5 sizes above the miner to 15 below: at size 2, from 10 units above
    // to 30 below.
    const Ray probe{Owner().Position() + kUp * (kProbeHeight * Size()), kDown};
    const auto hit = Physics::Raycast(probe, kProbeLength * Size(), environmentMask);
    return hit ? std::optional(hit->point) : std::nullopt;
}

}  // namespace coil
