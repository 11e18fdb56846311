/*
 * Setters act on a body's motion at once, except for angular impulses, which pile up for a later
 * step, and each change they make resets the still time. Enabling a body adds it to the dynamics
 * and asks for a collider search. Disabling takes it out again and clears the collider's pointer
 * back to it.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/Dynamics.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Roster.h"

namespace coil {

void RigidBody::SetVelocity(Vec3 value) {
    // Setting an equal velocity is no change, so a rule may repeat it without resetting the still
    // time.
    if (kinematic || velocity == value) return;
    velocity = value;
    Stir();
}

void RigidBody::AddImpulse(Vec3 impulse) {
    SetVelocity(velocity + impulse / mass);
}

void RigidBody::AddAngularImpulse(Vec3 impulse) {
    if (kinematic) return;
    angularImpulse += impulse;
    Stir();
}

void RigidBody::SetKinematic(bool value) {
    if (kinematic == value) return;
    kinematic = value;
    Halt();
    Stir();
}

void RigidBody::SetGravity(bool value) {
    if (gravity == value) return;
    gravity = value;
    Stir();
}

void RigidBody::OnEnabled() {
    Physics::Instance().dynamics->Add(*this);
    before = after;
    seeksCollider = true;
    Stir();
}

void RigidBody::OnDisabled() {
    Physics::Instance().dynamics->Remove(*this);
    ReleaseCollider();
    Halt();
    Owner().SetDrawLag({});
}

void RigidBody::FindCollider() {
    seeksCollider = false;
    ReleaseCollider();
    for (const auto& component : Owner().Components()) {
        auto* candidate = dynamic_cast<Collider*>(component.get());
        // The first solid collider in component order wins. Without one, `collider` stays null.
        if (!candidate || candidate->isTrigger) continue;
        collider = candidate;
        collider->body = this;
        return;
    }
}

void RigidBody::ReleaseCollider() {
    if (collider) collider->body = nullptr;
    collider = nullptr;
}

void RigidBody::Halt() {
    velocity = spin = angularImpulse = {};
}

// A body that the rules have put somewhere since the last step is drawn right there.
void RigidBody::ShowBetweenSteps(float fraction) {
    const bool moved = before.position != after.position || before.rotation != after.rotation;
    const bool shouldLag = moved && !kinematic && Position() == after.position;
    // One more call gets through after a lag has ended, to replace the last lag with an empty
    // pose.
    if (!shouldLag && !lags) return;
    lags = shouldLag;
    Pose lag;
    // A quarter of the way through a move from 0 to 1 the lag is -0.75, which puts the object at
    // 0.25.
    if (lags) lag.position = (before.position - after.position) * (1 - fraction);
    if (lags && !upright) {
        lag.rotation = Lerp(before.rotation, after.rotation, fraction) * glm::conjugate(after.rotation);
    }
    Owner().SetDrawLag(lag);
}

void Joint::OnEnabled() {
    Roster<Joint>::Join(*this);
}

void Joint::OnDisabled() {
    Roster<Joint>::Leave(*this);
}

}  // namespace coil
