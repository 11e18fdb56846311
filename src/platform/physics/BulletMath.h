/*
 * Converts vectors, rotations and poses to and from Bullet's types; btQuaternion takes w last and
 * Quat takes it first, so the parts change order.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/core/Math.h"

namespace coil {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace coil
