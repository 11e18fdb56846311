#pragma once

#include <limits>

#include "platform/render/Mesh.h"
#include "platform/scene/Object.h"

namespace coil {

// A shape that follows its object's pose and scale. It is solid unless it is a trigger, and static
// unless its object has a `RigidBody`. Set its fields before it wakes; switch it with `SetEnabled`.
class Collider : public Component {
public:
    bool HasTag(Tag tag) const { return Owner().HasTag(tag); }

    bool isTrigger = false;
    float friction = 0.6f;
    Vec3 center{};
};

// Scales with its object's x.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    float largestWorldRadius = std::numeric_limits<float>::infinity();
    // A swept trigger also meets what it passed through since the last physics step.
    bool swept = false;
};

// Stands along y; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};
};

// Solid, it is its mesh's triangles, and static. As a trigger it is a level outline, the mesh's
// vertices in order, which reaches `reachBelow` down and `reachAbove` up.
class MeshCollider : public Collider {
public:
    void SetMesh(MeshPtr value);

    float reachBelow = 0;
    float reachAbove = 0;
};

// Two solid colliders have begun to touch.
struct Collision {
    Collider& other;
    Vec3 point;
    // Points away from the other.
    Vec3 normal;
};

}  // namespace coil
