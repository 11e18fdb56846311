#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Object.h"

namespace coil {

class Text;

// Swings a text's colour to and fro.
class TextColorAnimation : public Component {
public:
    // Makes the object's own text blink.
    void Reset();

    void FrameStep() override;

    Ref<Text> text;
    Color from;
    Color to;
    // There and back.
    float timeToAnimate = 1;
    float t = 0;
    int direction = 1;
};

}  // namespace coil
