/*
 * Small vector helpers that scale component by component, or flatten a vector onto a plane.
 */
#pragma once

#include "platform/core/Math.h"

namespace coil {
inline namespace VectorExtensions {

inline Vec3 Multiply(Vec3 vector3, Vec3 valueXYZ) {
    return vector3 * valueXYZ;
}
inline Vec3 Multiply(Vec3 vector3, float valueX, float valueY, float valueZ) {
    return vector3 * Vec3(valueX, valueY, valueZ);
}

// Flattens onto the ground plane.
inline Vec3 IgnoreY(Vec3 vector3) {
    return {vector3.x, 0, vector3.z};
}
// Lays an upright x and y pair on the ground: (2, 5, 7) becomes (2, 0, 5), so y moves into z and
// the old z is lost.
inline Vec3 XOY(Vec3 vector3) {
    return {vector3.x, 0, vector3.y};
}
inline Vec3 XYO(Vec3 vector3) {
    return {vector3.x, vector3.y, 0};
}
inline Vec3 XOZ(Vec3 vector3) {
    return IgnoreY(vector3);
}

}  // namespace VectorExtensions
}  // namespace coil
