#pragma once

#include "platform/scene/Component.h"

namespace coil {

// The snake is posed in the late steps, once steering, a scripted walk or the level loader has put its
// head where it will be drawn. Each stage reads the one before it, so nothing lags by a frame.
inline constexpr int kSegmentsStep = Component::kStepOrder + 10;
inline constexpr int kTubeStep = kSegmentsStep + 1;
// What rides on the snake or follows it: rings, arrows and the camera.
inline constexpr int kRidersStep = kTubeStep + 1;
inline constexpr int kAfterCameraStep = kRidersStep + 1;

}  // namespace coil
