#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace coil {

class AdsManager;
class Button;
class Image;

// Dresses a button that offers a video: its colour, its icon and whether it can be clicked follow
// whether there is one to show.
class RewardVideoButton : public Component {
public:
    void OnHalvaneReady();

    void Wake() override;
    void FrameStep() override;

    Ref<Image> buttonImage;
    Sprite greenSprite;
    Sprite graySprite;
    Ref<Object> watchAdIcon;
    Ref<Object> loadingAdIcon;
    // Optional.
    Ref<Button> button;

private:
    Ref<AdsManager> _adsManager;
};

}  // namespace coil
