#pragma once

#include <optional>

#include "platform/core/Current.h"
#include "platform/physics/Collider.h"

namespace coil {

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

    // The layer table: colliders meet, as solids or as triggers, only where it says so.
    static void LetMeet(Layer layer, LayerMask others);

    // The nearest collider of the layers, triggers included, that the ray does not start inside.
    // The direction need not be of unit length; a zero one hits nothing.
    static std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers);
};

}  // namespace coil
