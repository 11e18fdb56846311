/*
 * Lets an egg hop from where it was dropped to a free spot nearby and be collected there. Start
 * puts it on the ground and JumpEgg picks the spot; JumpMovement carries it over and turns the
 * collider on at landing. FrameStep does the same when eggEnable runs out, so an egg that found no
 * spot can still be picked up.
 */
#include "economy/eggs/Egg.h"

#include "economy/rewards/RewardManager.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"
#include "foundation/VibrationManager.h"
#include "platform/anim/Tween.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleEffect.h"
#include "snake/Snake.h"

namespace coil {
namespace {

constexpr int kEggsOnBoard = 5;
constexpr float kProbeInScales = 1.2f;
constexpr float kHopHeightInHeads = 5;
constexpr float kHopRate = 2;

}  // namespace

void Egg::Wake() {
    collider->SetEnabled(false);
}

void Egg::Start() {
    collider->SetEnabled(false);
    tween->clip.steps.at(0).to = Vec3(Snake::Require().HeadScale());
    // Dropped at the height of a big head or a flying creature, it would look for ground beside it in vain
    // and hang in the air where no head can touch it.
    if (const auto ground =
            Physics::Raycast({Owner().Position(), kDown}, Physics::kEndless, environmentMask)) {
        Owner().SetPosition(ground->point);
    }
    InitAngle();
    JumpEgg();
    tween->Play();
}

void Egg::InitAngle() {
    angles = {0, 45, 90, 135, 180, 225, 270, 315};
}

void Egg::JumpEgg() {
    const float reach = Snake::Require().HeadScale() * eggDistance;
    while (!angles.empty()) {
        // Tries the eight directions in random order. A failed one is erased, so the loop ends
        // after eight tries at most.
        const auto angle = angles.begin() + Random::Below(static_cast<int>(angles.size()));
        const Ray way{Owner().Position() + kUp, TurnAboutY(static_cast<float>(*angle)) * kRight};
        const Vec3 above = way.origin + way.direction * reach;
        const auto hit =
            Physics::Raycast({above, kDown}, kProbeInScales * Owner().LocalScale().x, environmentMask);
        // A spot needs ground within the probe, no lava on it and no wall on the way. For an egg
        // of scale 1 the probe is 1.2 long, so a deep drop counts as no ground.
        if (hit && !hit->collider->HasTag(tags::kLava) && !Physics::Raycast(way, reach, layers::kWall)) {
            JumpMovement(hit->point);
            return;
        }
        angles.erase(angle);
    }
}

Task Egg::JumpMovement(Vec3 final) {
    const Vec3 start = Owner().Position();
    for (float t = 0; t < 1; t += kHopRate * Time::Delta()) {
        const float height = jumpCurve.Evaluate(t) * Snake::Require().HeadScale() * kHopHeightInHeads;
        Owner().SetPosition(Lerp(start, final, t) + kUp * height);
        co_await NextFrame();
    }
    // The loop ends without drawing t = 1, so the egg is set down exactly here.
    Owner().SetPosition(final);
    BecomeReady();
}

void Egg::FrameStep() {
    eggEnable -= Time::Delta();
    if (eggEnable >= 0) return;
    BecomeReady();
    SetEnabled(false);
}

void Egg::BecomeReady() {
    collider->SetEnabled(true);
    active = true;
}

void Egg::GetEgg() {
    if (!active) return;
    active = false;
    // It is only destroyed at the end of the frame, and must not become ready again before.
    SetEnabled(false);
    // A hop still under way would end in BecomeReady.
    StopTasks();
    // The effect leaves the egg first, or it would be destroyed along with it before it has
    // played.
    ps->Owner().Detach();
    ps->Owner().SetLocalScale(Owner().LocalScale());
    ps->Play();
    VibrationManager::Instance().MediumVibration();
    RewardManager::AddEggs(kEggsOnBoard);
    onEggCollected.Raise();
    Owner().Destroy();
}

}  // namespace coil
