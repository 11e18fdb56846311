#pragma once

#include "platform/scene/Object.h"

namespace coil {

// Lets physics move the object, with the solid collider on it as its shape. It still falls and flies
// while that collider is off. Rules may move or turn the object at any time; the body follows.
class RigidBody : public Component {
public:
    Vec3 Position() const { return Owner().Position(); }
    Quat Rotation() const { return Owner().Rotation(); }

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    void AddImpulse(Vec3 impulse);
    void AddAngularImpulse(Vec3 impulse);

    // A kinematic body is moved by rules alone.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);
    void SetGravity(bool value);

    void OnEnabled() override;
    void OnDisabled() override;

    float mass = 1;
    // Physics never turns an upright body. Set it before the body wakes.
    bool upright = false;

private:
    friend class Collider;
    friend class ColliderIndex;
    friend class Dynamics;

    static constexpr int kNone = -1;

    void FindCollider();
    void ReleaseCollider();
    void Stir() { stillSeconds = 0; }
    void Halt();
    void ShowBetweenSteps(float fraction);

    Vec3 velocity{};
    Vec3 spin{};
    // It waits for the next step, which knows the body's shape.
    Vec3 angularImpulse{};
    bool kinematic = false;
    bool gravity = true;
    bool seeksCollider = true;
    bool lags = false;
    float stillSeconds = 0;
    // Its places among all running bodies, and among those that move in this step.
    int slot = kNone;
    int motion = kNone;
    Collider* collider = nullptr;
    Ref<RigidBody> hungFrom;
    // The object before and after the last step.
    Pose before;
    Pose after;
};

// Hangs the object's body from another by a ball joint, as a limb of a ragdoll.
class Joint : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<RigidBody> connected;
    // The joint's place in this object.
    Vec3 anchor{};

private:
    friend class Dynamics;

    Ref<RigidBody> body;
    // The same place in the connected object, as they stood at the first step.
    Vec3 connectedAnchor{};
};

}  // namespace coil
