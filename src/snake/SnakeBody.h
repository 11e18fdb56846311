#pragma once

#include "platform/scene/Object.h"
#include "snake/StepOrder.h"

namespace coil {

class Snake;

// One segment of the chain. It is pulled straight after the one ahead, so the body cuts the head's corners.
class SnakeBody : public Component {
public:
    static constexpr int kStepOrder = kSegmentsStep;

    void LateStep() override;

    // Segment 1 follows the head.
    int bodyNumber = 1;
    Ref<Snake> snake;
    // The segment ahead, or the head.
    Ref<Object> nextBody;
};

}  // namespace coil
