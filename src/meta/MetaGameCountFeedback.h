#pragma once

#include "platform/scene/Object.h"

namespace coil {

class Text;

// The HUD's badge that counts the eggs waiting to be placed. It sits above the badge, which it hides.
class MetaGameCountFeedback : public Component {
public:
    void FrameStep() override;

    Ref<Object> obj;
    Ref<Text> number;
};

}  // namespace coil
