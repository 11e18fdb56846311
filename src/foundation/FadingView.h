#pragma once

#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/scene/Component.h"

namespace coil {

class CanvasGroup;
class Tween;

// What screens and popups share: they appear at once with their tweens, and fade away in real time.
class FadingView : public Component {
public:
    virtual void Show();
    // Replays the show animations.
    void Play();

    // These two fill the fields from the view's own objects.
    void Reset();
    void GetTweens();

    void FrameStep() override;

    CallbackList<> onShow;
    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<Tween>> tweens;
    bool hide = false;
    // Alpha lost per second.
    float hideSpeed = 10;

protected:
    // From here on it takes no presses, so a second tap cannot run a button again.
    void BeginFade();
};

}  // namespace coil
