#pragma once

#include <memory>
#include <optional>

#include "platform/core/Current.h"
#include "platform/physics/Collider.h"

namespace coil {

class ColliderIndex;
class Dynamics;
class Triggers;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

// Rigid bodies, contacts and rays.
class Physics : public Current<Physics> {
public:
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    Physics();
    ~Physics();

    // The layer table: colliders meet, as solids or as triggers, only where it says so.
    static void LetMeet(Layer layer, LayerMask others);

    // The nearest collider of the layers, triggers included, that the ray does not start inside.
    // The direction need not be of unit length; a zero one hits nothing.
    static std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers);

    // The engine calls these. A step moves the bodies and then gives the notices of their contacts.
    void Step(float seconds);
    void ShowBetweenSteps(float fraction);
    // So that a game that is being torn down hears of no contact ending.
    void ForgetContacts();

private:
    friend class Collider;
    friend class RigidBody;

    std::unique_ptr<ColliderIndex> colliders;
    std::unique_ptr<Dynamics> dynamics;
    std::unique_ptr<Triggers> triggers;
};

}  // namespace coil
