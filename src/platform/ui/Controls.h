#pragma once

#include "platform/core/CallbackList.h"
#include "platform/scene/Object.h"

namespace coil {

class Image;

// Clicked by a press and a release inside its `Rect`. It is drawn squashed while it is held.
class Button : public Component {
public:
    CallbackList<> onClick;
    // One that is not still blocks the pointer.
    bool interactable = true;
};

// Shows a value from 0 to 1 as the fill of an image.
class Slider : public Component {
public:
    float Value() const;
    void SetValue(float value);

    Ref<Image> fill;
};

// Clips its children to its `Rect`, and lets a drag or the mouse wheel move `content`, a child whose
// anchor and pivot are at the top, up and down. A drag that starts on a button does not click it.
class ScrollView : public Component {
public:
    // 1 at the top of the content, 0 at its bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float value);

    Ref<Object> content;
};

}  // namespace coil
