#pragma once

#include <limits>

#include "platform/physics/Shape.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Object.h"

namespace coil {

class RigidBody;

// A shape that follows its object's pose and scale. It is solid unless it is a trigger, and static
// unless its object has a `RigidBody`. Set its fields before it wakes; switch it with `SetEnabled`.
class Collider : public Component {
public:
    bool HasTag(Tag tag) const { return Owner().HasTag(tag); }

    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnMoved() override;

    bool isTrigger = false;
    float friction = 0.6f;
    Vec3 center{};

private:
    friend class ColliderIndex;
    friend class Collisions;
    friend class Dynamics;
    friend class Physics;
    friend class RigidBody;
    friend class Triggers;

    static constexpr int kUnlisted = -1;

    virtual Shape Measure() = 0;
    virtual bool IsSwept() const { return false; }

    // Names this stretch of being enabled, and so its contacts. It is 0 in between.
    std::uint64_t ticket = 0;
    // As of the index's last refresh.
    Shape shape;
    bool stale = false;
    bool hearsCollisions = false;
    Layer layer;
    int slot = kUnlisted;
    int contactCount = 0;
    // The running body whose shape this is.
    RigidBody* body = nullptr;
    // Where its centre was when contacts were last looked for.
    Vec3 sweptFrom{};
};

// Scales with its object's x.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    float largestWorldRadius = std::numeric_limits<float>::infinity();
    // A swept trigger also meets what it passed through since the last physics step.
    bool swept = false;

private:
    Shape Measure() override;
    bool IsSwept() const override { return swept; }
};

// Stands along y; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;

private:
    Shape Measure() override;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

private:
    Shape Measure() override;
};

// Solid, it is its mesh's triangles, and static. As a trigger it is a level outline, the mesh's
// vertices in order, which reaches `reachBelow` down and `reachAbove` up.
class MeshCollider : public Collider {
public:
    // Its contacts begin anew.
    void SetMesh(MeshPtr value);

    float reachBelow = 0;
    float reachAbove = 0;

private:
    Shape Measure() override;
    Shape MeasureOutline();

    MeshPtr mesh;
    std::shared_ptr<const TriangleMesh> triangles;
    std::vector<Vec2> outline;
};

// Two solid colliders have begun to touch.
struct Collision {
    Collider& other;
    Vec3 point;
    // Points away from the other.
    Vec3 normal;
};

}  // namespace coil
