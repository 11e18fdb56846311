#pragma once

#include "platform/scene/Object.h"
#include "snake/StepOrder.h"

namespace coil {

class Rect;

// Keeps its object over another, facing the camera, at the scale of the other's parent.
class LookAtCamera : public Component {
public:
    static constexpr int kStepOrder = kAfterCameraStep;

    void Setup();

    void Start() override { Owner().Detach(); }
    void LateStep() override { Setup(); }

    Vec3 offset{};
    Ref<Object> follow;
};

// Keeps an element of the interface, anchored in the middle of its canvas, over an object in the world,
// and whole on the screen clear of the rest of the interface.
class UpdateUIPosition : public Component {
public:
    static constexpr int kStepOrder = kAfterCameraStep;

    void LateStep() override;

    Ref<Object> worldObject;
    // In canvas units.
    Vec2 offset{};
    Ref<Rect> canvasRect;
};

}  // namespace coil
