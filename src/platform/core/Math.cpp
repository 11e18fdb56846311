/*
 * Builds rotations on glm's quaternions, and does whole-number arithmetic in doubles so that it
 * can be clamped before it goes back to int.
 */
#include "platform/core/Math.h"

#include <limits>

namespace coil {

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The zero check matters for a negative step, which would otherwise divide by zero.
    if (distance <= maxStep || distance == 0) return to;
    return from + (to - from) * (maxStep / distance);
}

Quat TurnAbout(Vec3 axis, float degrees) {
    return glm::angleAxis(Radians(degrees), axis);
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor turns first.
    return TurnAbout(kUp, degrees.y) * TurnAbout(kRight, degrees.x) * TurnAbout(kForward, degrees.z);
}

float Yaw(Quat rotation) {
    const Vec3 ahead = rotation * kForward;
    // `atan2` gives -180 to 180 degrees; adding a turn and wrapping makes -90 into 270.
    return std::fmod(Degrees(std::atan2(ahead.x, ahead.z)) + 360, 360.0f);
}

Quat LookAlong(Vec3 direction) {
    const Vec3 ahead = Unit(direction);
    if (ahead == Vec3{}) return kNoRotation;
    Vec3 right = Unit(glm::cross(kUp, ahead));
    // Straight up or down has no sideways direction of its own, so +x is used.
    if (right == Vec3{}) right = kRight;
    return glm::quat_cast(glm::mat3(right, glm::cross(ahead, right), ahead));
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    // A quaternion and its negative are the same rotation; this picks the one nearer `from`, for
    // the shorter way round.
    const Quat nearest = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - Clamp01(t)) + nearest * Clamp01(t));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

int SaturatingInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int SaturatingAdd(int a, int b) {
    return SaturatingInt(static_cast<double>(a) + b);
}

int SaturatingMultiply(int a, int b) {
    // A large product may be rounded as a double, but only far beyond the range of int, where it
    // is clamped anyway.
    return SaturatingInt(static_cast<double>(a) * b);
}

}  // namespace coil
