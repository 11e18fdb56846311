/*
 * Turns points of the world into places on the screen and back, and builds the matrix for drawing.
 * All of this rests on HalfView, so that picking and drawing agree at any screen shape. Enabled
 * cameras stand in a roster, which Main searches in order.
 */
#include "platform/render/Camera.h"

#include "platform/core/Screen.h"
#include "platform/scene/Roster.h"

namespace coil {
namespace {

constexpr float kDesignAspect = 9.0f / 16;
// The near plane backs off as the camera climbs, which keeps layers on the ground apart at any height.
constexpr float kNearPerHeight = 0.1f;
// With a tenth of the height, this holds up to a height of 3, and the next from 400 up.
constexpr float kNearest = 0.3f;
constexpr float kFarthestNear = 40;
constexpr float kFarPerNear = 4000;
// A point level with the camera has no place on screen, and is taken to be this far ahead.
constexpr float kLeastDepth = 0.0001f;

}  // namespace

Ref<Camera> Camera::Main() {
    for (Camera* camera : Roster<Camera>::Members()) {
        if (camera->isMain) return camera;
    }
    return {};
}

void Camera::OnEnabled() {
    Roster<Camera>::Join(*this);
}

void Camera::OnDisabled() {
    Roster<Camera>::Leave(*this);
}

Vec2 Camera::HalfView() const {
    const float aspect = Screen::Size().x / Screen::Size().y;
    // At an aspect of 0.45 the height grows by 0.5625 / 0.45 = 1.25, which keeps the half width at
    // 0.5625 * tan(30) for 60 degrees.
    const float halfHeight = std::tan(Radians(fieldOfView) / 2) * std::max(1.0f, kDesignAspect / aspect);
    return {halfHeight * aspect, halfHeight};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    const float depth = std::abs(seen.z) < kLeastDepth ? kLeastDepth : seen.z;
    // z keeps its sign, so a negative one marks a point behind the camera, whose x and y come out
    // mirrored.
    return {Vec2(seen) / (HalfView() * depth) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 slope = (Vec2(point) / Screen::Size() * 2.0f - 1.0f) * HalfView();
    return Owner().Position() + Owner().Rotation() * (Vec3(slope, 1) * point.z);
}

Ray Camera::ScreenRay(Vec2 point) const {
    const Vec2 slope = (point / Screen::Size() * 2.0f - 1.0f) * HalfView();
    // Of unit length, so a distance along it is not the z that ScreenToWorld takes, except in the
    // middle of the screen.
    return {Owner().Position(), Owner().Rotation() * Unit(Vec3(slope, 1))};
}

Mat4 Camera::ViewProjection() const {
    const float near = std::clamp(Owner().Position().y * kNearPerHeight, kNearest, kFarthestNear);
    const float far = near * kFarPerNear;
    const Vec2 half = HalfView();
    Mat4 projection(0);
    projection[0][0] = 1 / half.x;
    projection[1][1] = 1 / half.y;
    projection[2][2] = (far + near) / (far - near);
    // Makes w the distance ahead. Divided by it, z runs from -1 at the near plane to 1 at the far
    // one.
    projection[2][3] = 1;
    projection[3][2] = -2 * far * near / (far - near);
    return projection * glm::mat4_cast(glm::conjugate(Owner().Rotation()));
}

}  // namespace coil
