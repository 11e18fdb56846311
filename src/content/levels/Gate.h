#pragma once

#include "content/levels/Coastline.h"
#include "platform/scene/Object.h"

namespace coil {

class LevelEvent;

// A locked fence from coast to coast, with a wall in it, which the event opens. The event has its effect.
void BuildGate(Object& root, const Coastline& coast, float z, LevelEvent& event);

}  // namespace coil
