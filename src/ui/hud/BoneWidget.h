#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace coil {

class Snake;
class Text;
class Tween;

// Shows the carried bones against the belly's capacity.
class BoneWidget : public Component {
public:
    void OnHalvaneReady();
    void SnakeCreated(Snake& snake);
    void UpdateWidget();

    void Wake() override;

    // Of the label, while the belly is full.
    Color maxColor;
    Ref<Text> boneLabel;
    Ref<Tween> scaleAnimation;

private:
    Ref<Snake> _snake;
};

}  // namespace coil
