#pragma once

#include <optional>

#include "foundation/Tags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace coil {

// Whether a probe has met something that the snake may not walk on or through.
inline bool IsShut(const std::optional<RayHit>& hit) {
    return hit && hit->collider->HasTag(tags::kNotWalkable);
}

}  // namespace coil
