/*
 * Prepares a ragdoll's bodies at rest and later throws them. SaveInitialState fills the lists that
 * StartRagdoll and Reset walk, so it has to come first.
 */
#include "crowd/StickmanRagdoll.h"

#include "platform/core/Random.h"
#include "platform/physics/RigidBody.h"

namespace coil {
namespace {

constexpr float kLift = 2;

}  // namespace

void StickmanRagdoll::StartRagdoll() {
    // Detached first, so that hiding the former parent does not hide the ragdoll too.
    Owner().Detach();
    Owner().SetActive(true);
    for (const Ref<RigidBody> body : bodies) {
        body->SetKinematic(false);
        // The random part is at most 1 long, so the push is always upward, by 1 to 3.
        body->AddImpulse(kUp * kLift + Random::InUnitSphere());
    }
    Owner().DestroyAfter(kLifeSeconds);
}

void StickmanRagdoll::SaveInitialState() {
    initPosition = Owner().LocalPosition();
    initRotation = Owner().LocalRotation();
    bodies = Owner().AllInChildren<RigidBody>();
    // Cleared so that saving again keeps poses and bodies matched by index.
    positions.clear();
    rotations.clear();
    for (const Ref<RigidBody> body : bodies) {
        body->SetKinematic(true);
        positions.push_back(body->Owner().LocalPosition());
        rotations.push_back(body->Owner().LocalRotation());
    }
}

void StickmanRagdoll::Reset() {
    for (size_t i = 0; i < bodies.size(); ++i) {
        bodies[i]->SetVelocity({});
        bodies[i]->SetKinematic(true);
        bodies[i]->Owner().SetLocalPosition(positions[i]);
        bodies[i]->Owner().SetLocalRotation(rotations[i]);
    }
}

}  // namespace coil
