/*
 * Keeps the physics index informed of each collider and measures shapes in world space. Enabling
 * adds a collider, moving a running one marks it stale, and disabling removes it. Each Measure
 * works from the owner's current pose and scale, and a mesh collider keeps its built triangles
 * between calls.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/ColliderIndex.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TriangleMesh.h"
#include "platform/physics/Triggers.h"

namespace coil {

void Collider::Wake() {
    if (const Ref<RigidBody> own = Owner().Get<RigidBody>()) own->seeksCollider = true;
}

void Collider::OnEnabled() {
    Physics::Instance().colliders->Add(*this);
}

void Collider::OnDisabled() {
    Physics::Instance().colliders->Remove(*this);
}

void Collider::OnDestroyed() {
    if (contactCount > 0) Physics::Instance().triggers->EndContactsOf(*this);
}

void Collider::OnMoved() {
    if (IsRunning()) Physics::Instance().colliders->MarkStale(*this);
}

Shape SphereCollider::Measure() {
    // A mirrored object has a negative scale, so its size is taken without the sign.
    const float worldRadius = std::min(radius * std::abs(Owner().Scale().x), largestWorldRadius);
    return Shape::Round(Owner().ToWorld(center), {}, worldRadius);
}

Shape CapsuleCollider::Measure() {
    const Vec3 scale = glm::abs(Owner().Scale());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // Half the distance between the cap centres. A height of 2 and radius of 0.5 at scale 1 give
    // 0.5; a capsule shorter than its caps gives 0 and becomes a ball.
    const float halfLength = std::max(height * scale.y / 2 - worldRadius, 0.0f);
    return Shape::Round(Owner().ToWorld(center), Owner().Rotation() * kUp * halfLength, worldRadius);
}

Shape BoxCollider::Measure() {
    return Shape::Box(Owner().ToWorld(center), glm::abs(size * Owner().Scale()) / 2.0f, Owner().Rotation());
}

void MeshCollider::SetMesh(MeshPtr value) {
    // Leaves the index before the triangles are dropped, because the measured shape holds a bare
    // pointer to them.
    if (IsRunning()) OnDisabled();
    mesh = std::move(value);
    triangles.reset();
    if (IsRunning()) OnEnabled();
}

Shape MeshCollider::Measure() {
    const Vec3 origin = Owner().ToWorld(center);
    if (!mesh) return {.center = origin};
    if (isTrigger) return MeasureOutline();
    // Scale and rotation are built into the triangles, but position is not: a collider that only
    // moves keeps them and shifts their bounds by the origin.
    if (!triangles || !triangles->Fits(Owner().Scale(), Owner().Rotation())) {
        triangles = std::make_shared<TriangleMesh>(*mesh, Owner().Scale(), Owner().Rotation());
    }
    return {.kind = Shape::Kind::Mesh,
            .center = origin,
            .bounds = triangles->GetBounds().Moved(origin),
            .mesh = triangles.get()};
}

Shape MeshCollider::MeasureOutline() {
    Bounds bounds;
    outline.clear();
    for (const Vertex& vertex : mesh->vertices) {
        const Vec3 point = Owner().ToWorld(center + vertex.position);
        outline.push_back(OnMap(point));
        // Each vertex widens the bounds twice, once raised and once lowered, so they span the
        // outline's whole reach.
        bounds = bounds.With(point + kUp * reachAbove).With(point + kDown * reachBelow);
    }
    return {.kind = Shape::Kind::Outline,
            .center = Owner().ToWorld(center),
            .bounds = bounds,
            .outline = outline};
}

}  // namespace coil
