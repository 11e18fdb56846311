#pragma once

#include "platform/scene/Object.h"
#include "snake/StepOrder.h"

namespace coil {

class CanvasGroup;

namespace kit {

// Fades a sign in the world while it stands in front of what the main camera keeps in sight, as the
// scenery does.
class GivesWay : public Component {
public:
    // Once the camera has moved.
    static constexpr int kStepOrder = kAfterCameraStep;

    void LateStep() override;

    Ref<CanvasGroup> group;
    // Of the ball that the sign fills, in its object's scale.
    float radius = 1;

private:
    bool Covers() const;
};

}  // namespace kit
}  // namespace coil
