/*
 * Holds a prop's pieces still until DestroyObject throws them apart and removes the prop a few
 * seconds later. Only pieces listed in `rbds` fly, so GetRigidbodies has to come first.
 */
#include "crowd/BreakableObjects.h"

#include "platform/core/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleEffect.h"

namespace coil {
namespace {

constexpr float kSpin = 100;
constexpr float kDebrisSeconds = 5;

}  // namespace

void BreakableObjects::Start() {
    Owner().SetLocalScale(Random::Range(size, size2));
}

void BreakableObjects::DestroyObject() {
    if (ps) ps->Play();
    for (const Ref<RigidBody> piece : rbds) {
        // A kinematic body ignores impulses, so each piece is released before its kick.
        piece->SetKinematic(false);
        piece->AddImpulse(Random::InUnitSphere());
        piece->AddAngularImpulse(Random::InUnitSphere() * kSpin);
    }
    Owner().DestroyAfter(kDebrisSeconds);
}

void BreakableObjects::GetRigidbodies() {
    rbds = Owner().AllInChildren<RigidBody>();
    for (const Ref<RigidBody> piece : rbds) piece->SetKinematic(true);
}

}  // namespace coil
