/*
 * Leaves the bodies alone while the first is kinematic, then pulls them down by its own gravity
 * and shrinks their models at the end of `seconds`.
 */
#include "content/crowd/Tumble.h"

#include <utility>

#include "platform/anim/Tween.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"

namespace coil {
namespace {

constexpr float kGravity = 15;
constexpr float kShrinkSeconds = 0.25f;

}  // namespace

Tumble::Tumble(std::vector<Ref<RigidBody>> bodies, float seconds)
    : bodies(std::move(bodies)), seconds(seconds) {}

void Tumble::PhysicsStep() {
    // The first body speaks for all, so the list must not be empty.
    if (bodies.front()->IsKinematic()) return;
    if (!std::exchange(loose, true)) ComeLoose();
    // Multiplying by mass makes heavy and light bodies gain the same speed: at scale 2 and a step
    // of 0.02 s, 15 * 2 * 0.02 = 0.6.
    const Vec3 pull = kDown * (kGravity * Owner().Scale().x * Time::FixedStep());
    for (const Ref<RigidBody> body : bodies) body->AddImpulse(pull * body->mass);
}

void Tumble::ComeLoose() {
    // With `seconds` at 2, the shrinking starts at 1.75 and ends at 2.
    const Timing atTheEnd{kShrinkSeconds, Ease::In, seconds - kShrinkSeconds};
    Clip shrink;
    for (const Ref<RigidBody> body : bodies) {
        // Otherwise the engine's gravity would add to the pull from `PhysicsStep`.
        body->SetGravity(false);
        shrink.Scale(*body->Owner().Children().front(), 1, 0, atTheEnd);
    }
    Owner().Add<Tween>(std::move(shrink)).Play();
}

}  // namespace coil
