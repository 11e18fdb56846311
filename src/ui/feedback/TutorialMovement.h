#pragma once

#include "platform/scene/Object.h"

namespace coil {

// Moves the tutorial's hand on a figure eight about its parent.
class TutorialMovement : public Component {
public:
    void FrameStep() override;

    float radiusX = 2;
    float radiusY = 2;
    float speed = 2;
};

}  // namespace coil
