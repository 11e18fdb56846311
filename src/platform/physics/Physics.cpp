/*
 * Joins the collider index, the body simulation and the triggers behind one object, and casts rays
 * through the index. A step runs the bodies before the triggers, so triggers see the places that
 * the bodies have just reached.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Dynamics.h"
#include "platform/physics/RayCast.h"
#include "platform/physics/Triggers.h"

namespace coil {

// The index is made first and, being declared first, destroyed last, because Dynamics keeps a
// reference to it.
Physics::Physics()
    : colliders(std::make_unique<ColliderIndex>()),
      dynamics(std::make_unique<Dynamics>(*colliders)),
      triggers(std::make_unique<Triggers>(*colliders)) {}

Physics::~Physics() = default;

void Physics::LetMeet(Layer layer, LayerMask others) {
    Instance().colliders->LetMeet(layer, others);
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers) {
    const Ray unit{ray.origin, Unit(ray.direction)};
    if (unit.direction == Vec3{}) return std::nullopt;
    ColliderIndex& colliders = *Instance().colliders;
    colliders.Refresh(layers);

    std::optional<RayHit> nearest;
    colliders.Query(layers, BoundsOf(unit, length), [&](Collider& collider) {
        // The nearest distance so far becomes the limit, so a later collider can only win by being
        // as near or nearer.
        const auto hit = CastRay(unit, nearest ? nearest->distance : length, collider.shape);
        if (!hit) return;
        // Of two in the same place, the one that was enabled first.
        if (nearest && hit->distance == nearest->distance && collider.ticket > nearest->collider->ticket) {
            return;
        }
        nearest = {collider, unit.origin + unit.direction * hit->distance, hit->normal, hit->distance};
    });
    return nearest;
}

void Physics::Step(float seconds) {
    // The simulation divides by the step's length, so a step of no time is left out altogether.
    if (seconds <= 0) return;
    dynamics->Step(seconds);
    triggers->Step();
}

void Physics::ShowBetweenSteps(float fraction) {
    dynamics->ShowBetweenSteps(fraction);
}

void Physics::ForgetContacts() {
    triggers->Forget();
}

}  // namespace coil
