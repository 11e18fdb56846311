#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Object.h"

namespace coil {

class Image;
class Snake;
class SnakeFever;

// The fever's gauge on the screen. It pulses while the fever is on.
class SnakeFeverWidget : public Component {
public:
    void GetSnakeFever(Snake& obj);

    void Wake() override;
    void FrameStep() override;

    Ref<Image> feverBar;
    Ref<SnakeFever> fever;
    Color colorGlow;
    Color defaultColor;
};

}  // namespace coil
