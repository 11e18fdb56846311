#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/Sprite.h"

namespace coil {

class Button;
class Image;
class Text;
class UpgradeConfigData;

// One row of the upgrade panel.
class UpgradePopupEntry : public Component {
public:
    void Setup(UpgradeConfigData& option);
    // The video is offered only when the coins do not reach.
    bool ShowRv(const UpgradeConfigData& option) const;

    Ref<Image> icon;
    Ref<Text> description;
    // The price.
    Ref<Text> value;
    Ref<Text> level;
    Ref<Button> button;
    // The button's two looks.
    Ref<Object> videoButton;
    Ref<Object> normalButton;
    Ref<Image> buttonImage;
    Sprite canBuy;
    Sprite cantBuy;

private:
    void SetupButton(UpgradeConfigData& option);
    void OnClick();

    Ref<UpgradeConfigData> shown;
    bool offersVideo = false;
};

}  // namespace coil
