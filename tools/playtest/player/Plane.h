#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

// The player thinks of a level as a map seen from above. The camera always looks along +z, so a direction on
// that map is also the way to push the stick. Angles are in radians, and anticlockwise.
namespace coil::playtest {

using coil::OnMap;

inline Vec2 OnMap(const Component& thing) {
    return OnMap(thing.Owner().Position());
}

inline Vec2 Turned(Vec2 v, float angle) {
    return v * std::cos(angle) + Vec2(-v.y, v.x) * std::sin(angle);
}

// From -pi to pi.
inline float AngleBetween(Vec2 from, Vec2 to) {
    return std::atan2(Cross(from, to), glm::dot(from, to));
}

}  // namespace coil::playtest
