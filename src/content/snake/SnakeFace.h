#pragma once

#include <array>

#include "platform/render/Renderer.h"
#include "snake/StepOrder.h"

namespace coil {

class Tween;

// The head that the player sees. It swings smoothly after its parent, which turns on the spot, and its eyes
// keep glancing at whoever is watching.
class SnakeFace : public Component {
public:
    static constexpr int kStepOrder = kRidersStep;

    // Swells for a moment.
    void Gulp();
    void LateStep() override;

    // The part that wears the skin.
    Ref<MeshRenderer> skin;
    std::array<Ref<Object>, 2> pupils;
    Ref<Tween> gulp;
    // The way to the camera that looks at it.
    Vec3 toViewer = Unit({0, 1, -1});

private:
    Quat heading = kNoRotation;
};

// Adds a face for a neck of radius 1, in the first skin's colour.
SnakeFace& AddSnakeFace(Object& head);

}  // namespace coil
