#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace coil {

class Image;
class LevelEvent;

// Marks a level's event on the progress bar. It is anchored to the bar's left end.
class LevelEventWidget : public Component {
public:
    static constexpr float kBarWidth = 300;

    void Setup(LevelEvent& le);
    // Shows the event as reached, or not.
    void SetActive(bool active);

    void FrameStep() override;

    Ref<LevelEvent> levelEvent;
    Ref<Image> bg;
    Ref<Image> arrow;
    Ref<Image> iconOff;
    Ref<Image> iconOn;
    // For the background and for the arrow.
    Color activeColor, activeColor2;
    Color inactiveColor, inactiveColor2;
};

}  // namespace coil
