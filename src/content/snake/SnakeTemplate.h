#pragma once

#include "platform/scene/Template.h"

namespace coil {

struct SnakeContent;

// The whole snake under a root that stays at the world's origin.
Template<Object> MakeSnakeTemplate(const SnakeContent& content);

}  // namespace coil
