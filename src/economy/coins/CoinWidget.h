#pragma once

#include "platform/scene/Component.h"

namespace coil {

class Text;
class Tween;

// The coin counter.
class CoinWidget : public Component {
public:
    // Pops, and shows the balance.
    void UpdateWidget();

    void Start() override;

    Ref<Text> coinText;
    Ref<Tween> scaleAnimation;
};

}  // namespace coil
