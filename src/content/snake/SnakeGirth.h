#pragma once

#include "platform/scene/Object.h"

namespace coil {

class ChinSnake;
class Snake;

// Keeps the rings and the segments' colliders as thick as the tube while the snake grows, so that the rings
// sit snugly and a loop closes when it looks closed.
class SnakeGirth : public Component {
public:
    void FrameStep() override;

    Ref<Snake> snake;
    Ref<ChinSnake> rings;

private:
    void FitColliders() const;
    void FitRings() const;

    float fittedScale = 0;
};

}  // namespace coil
