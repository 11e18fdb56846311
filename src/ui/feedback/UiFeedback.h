#pragma once

#include <string_view>

#include "platform/core/CallbackList.h"
#include "platform/scene/Object.h"
#include "platform/ui/Sprite.h"

namespace coil {

class Image;
class Text;
class Tween;

// A label with an icon that a tween brings in and takes away.
class UiFeedback : public Component {
public:
    bool Appear() const { return _appear; }
    void SetAppear(bool value);
    void OnChangeState(bool val);
    void Setup(std::string_view labelText, Sprite icon);
    // Takes the first text and the first image below it.
    void Reset();

    void Start() override;

    Ref<Text> label;
    Ref<Image> sprite;
    CallbackList<bool> onChangeState;
    Ref<Tween> tween;

private:
    bool _appear = false;
};

}  // namespace coil
