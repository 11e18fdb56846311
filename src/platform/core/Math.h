#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space: y is up, +z is ahead, +x is to the right, and a positive turn about y takes +z toward +x.
// Angles are in degrees. Interpolation factors are clamped to 0..1.
namespace coil {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr float kBothSides[] = {-1, 1};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}

// Positive when `b` lies counter-clockwise of `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// A point as seen from above, as (x, z), and back.
inline Vec2 OnMap(Vec3 point) {
    return {point.x, point.z};
}
inline Vec3 OnGround(Vec2 place, float height = 0) {
    return {place.x, height, place.y};
}

// The direction of `v`, or zero when it is too short to have one.
inline Vec3 Unit(Vec3 v) {
    constexpr float kShortest = 0.00001f;
    const float length = Length(v);
    return length > kShortest ? v / length : Vec3{};
}
inline Vec2 Unit(Vec2 v) {
    return Unit(Vec3(v, 0));
}

// The same direction, and no longer than `longest`.
template <class Vector>
Vector Capped(Vector v, float longest) {
    const float length = Length(v);
    return length > longest ? v * (longest / length) : v;
}

// A step of at most `maxStep` toward `to`, never beyond it.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

Quat TurnAbout(Vec3 axis, float degrees);
inline Quat TurnAboutY(float degrees) {
    return TurnAbout(kUp, degrees);
}
// Roll about z, then pitch about x (positive looks down), then yaw about y.
Quat FromEuler(Vec3 degrees);
// The turn about y, in [0, 360).
float Yaw(Quat rotation);
// The upright rotation that takes +z to `direction`. Looking along zero looks along +z.
Quat LookAlong(Vec3 direction);
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

// Whole numbers that stop at the ends of their range instead of overflowing.
int SaturatingAdd(int a, int b);
int SaturatingMultiply(int a, int b);
// Truncates toward zero; not-a-number gives 0.
int SaturatingInt(double value);

struct Pose {
    Vec3 position{};
    Quat rotation = kNoRotation;
};

struct Ray {
    Vec3 origin{};
    Vec3 direction = kForward;
};

}  // namespace coil
