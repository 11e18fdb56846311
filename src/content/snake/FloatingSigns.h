#pragma once

#include "platform/scene/Object.h"

namespace coil {

// The managers of the numbers and texts that float over the world, with their templates.
void BuildFloatingNumbers(Object& managers);
// The sign that rides over the head while the belly is full.
Object& AddFullBellySign(Object& head);

}  // namespace coil
