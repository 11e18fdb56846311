#pragma once

#include <functional>

#include "platform/scene/Object.h"
#include "snake/StepOrder.h"

namespace coil {

class Image;

// Shows on the interface how far a zone's hold has come while the head stands in it, for the zone
// itself lies under the snake. It floats over the zone, higher than the signs that ride on the head.
class HoldGauge : public Component {
public:
    static constexpr int kStepOrder = kAfterCameraStep;

    void OnContactBegins(Collider& other) override;
    void OnContactEnds(Collider& other) override;
    void OnDisabled() override;
    void LateStep() override;

    // From 0 to 1 while there is a hold to show; outside that while there is none.
    std::function<float()> progress;
    // On a screen canvas, anchored at its bottom left.
    Ref<Object> gauge;
    Ref<Image> fill;
    // Over the zone's middle, in head scales, and from there up the screen, in canvas units.
    float lift = 5.5f;
    float rise = 60;

private:
    bool headInside = false;
};

}  // namespace coil
