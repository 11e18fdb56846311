#pragma once

#include "platform/scene/Object.h"

namespace coil {

// Lets physics move the object, with the solid collider on it as its shape. It still falls and flies
// while that collider is off. Rules may move or turn the object at any time; the body follows.
class RigidBody : public Component {
public:
    Vec3 Position() const { return Owner().Position(); }
    Quat Rotation() const { return Owner().Rotation(); }

    Vec3 Velocity() const;
    void SetVelocity(Vec3 value);
    void SetAngularVelocity(Vec3 value);
    void AddImpulse(Vec3 impulse);
    void AddAngularImpulse(Vec3 impulse);

    // A kinematic body is moved by rules alone.
    bool IsKinematic() const;
    void SetKinematic(bool value);
    bool UsesGravity() const;
    void SetGravity(bool value);

    // Set these before it wakes. Physics never turns an upright body.
    float mass = 1;
    bool upright = false;
};

// Hangs the object's body from another by a ball joint, as a limb of a ragdoll.
class Joint : public Component {
public:
    Ref<RigidBody> connected;
    // The joint's place in this object.
    Vec3 anchor{};
};

}  // namespace coil
