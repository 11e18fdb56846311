#pragma once

#include <string>

#include "platform/scene/Object.h"

namespace coil {

class Text;

// Sits with a `WorldCanvas` and a `CanvasGroup`: pops up, rises, fades and destroys its object.
// Numbers of one kind that appear close together add up into one, and those without a number
// (no `label`) keep one another from piling up.
class FloatingNumber : public Component {
public:
    void SetNumber(int value);
    int Number() const;

    Ref<Text> label;
    std::string prefix = "+";
    float seconds = 1;
    // In the object's scales.
    float rise = 1;
};

}  // namespace coil
