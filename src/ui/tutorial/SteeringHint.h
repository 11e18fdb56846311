#pragma once

#include "platform/scene/Object.h"

namespace coil {

class CanvasGroup;

// Shows a player who is about to take the tutorial that dragging steers, and fades once they have done it.
class SteeringHint : public Component {
public:
    void Wake() override;
    void FrameStep() override;

    // The hand and its caption, on a child object.
    Ref<CanvasGroup> view;

private:
    void OnSceneLoaded(Scene& scene);

    bool steered = false;
};

}  // namespace coil
