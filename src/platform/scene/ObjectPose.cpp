/*
 * Keeps each object's pose relative to its parent and derives its place in the world from it.
 * Setters write only local values and mark the subtree as moved. `Place` later computes the world
 * values from the parent's and clears the mark. World setters first convert their argument to the
 * parent's space, so they depend on the parent's current place.
 */
#include "platform/scene/Object.h"

namespace coil {
namespace {

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace

void Object::SetLocalPosition(Vec3 value) {
    local.position = value;
    MarkMoved();
}

void Object::SetLocalRotation(Quat value) {
    local.rotation = value;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 value) {
    if (localScale == value) return;
    localScale = value;
    MarkMoved();
}

void Object::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

void Object::SetRotation(Quat value) {
    // The conjugate is the inverse only for a unit quaternion.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

void Object::SetPose(const Pose& value) {
    SetPosition(value.position);
    SetRotation(value.rotation);
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    const WorldPlace& place = Placed();
    return place.pose.position + place.pose.rotation * (place.scale * localPoint);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const WorldPlace& place = Placed();
    Vec3 point = glm::conjugate(place.pose.rotation) * (worldPoint - place.pose.position);
    for (int axis = 0; axis < 3; ++axis) {
        // An axis scaled to zero has no inverse, so it yields 0 instead of a division by zero.
        point[axis] = place.scale[axis] != 0 ? point[axis] / place.scale[axis] : 0;
    }
    return point;
}

Mat4 Object::Matrix() const {
    return Compose(Position(), Rotation(), Scale());
}

void Object::SetDrawLag(const Pose& value) {
    drawLag = value;
    lags = value.position != Vec3{} || value.rotation != kNoRotation;
}

Mat4 Object::DrawMatrix() const {
    const Object* body = this;
    while (body && !body->lags) body = body->parent;
    if (!body) return Matrix();
    const Pose& lag = body->drawLag;
    // Lag turns about the lagging ancestor. With that at x = 10, this object at 12 and a lag of 1
    // without rotation, it draws at 10 + 1 + 2 = 13.
    const Vec3 pivot = body->Position();
    return Compose(pivot + lag.position + lag.rotation * (Position() - pivot), lag.rotation * Rotation(),
                   Scale());
}

// Everything below a moved object is marked too, so a second move has nothing left to do.
void Object::MarkMoved() {
    if (moved) return;
    moved = true;
    for (const auto& component : components) {
        if (component->Hears(Component::kMoved)) component->OnMoved();
    }
    for (Object* child : children) child->MarkMoved();
}

void Object::Place() const {
    moved = false;
    if (!parent) {
        world = {local, localScale};
        return;
    }
    // With the parent at x = 10, unrotated and scaled by 2, a local x of 3 lands at 16.
    world = {{parent->ToWorld(local.position), parent->Rotation() * local.rotation},
             parent->Scale() * localScale};
}

}  // namespace coil
