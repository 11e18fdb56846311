#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace coil {

class Image;
class Tween;

// A drawer on the HUD with the haptics switch in it.
class SettingsWidget : public Component {
public:
    // These two move the drawer, and leave `open` alone.
    void Open();
    void Close();
    void ToggleSettings();
    void SetupVibrationIcon();
    void ToggleVibration();

    bool open = false;
    Sprite vibrationOn;
    Sprite vibrationOff;
    Ref<Tween> tweenAnimator;
    Ref<Image> vibrationIcon;
};

}  // namespace coil
