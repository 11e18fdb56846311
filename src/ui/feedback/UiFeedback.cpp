/*
 * Turns each change made through SetAppear into an event that plays or rewinds the tween, a link
 * that exists only once Start has run.
 */
#include "ui/feedback/UiFeedback.h"

#include "platform/anim/Tween.h"
#include "platform/ui/Graphics.h"

namespace coil {

void UiFeedback::Start() {
    onChangeState.Register(this, &UiFeedback::OnChangeState);
}

void UiFeedback::SetAppear(bool value) {
    if (value == _appear) return;
    // Raised before `_appear` changes, so a listener that asks Appear() still gets the old value.
    onChangeState.Raise(value);
    _appear = value;
}

void UiFeedback::OnChangeState(bool val) {
    if (val) {
        tween->Play();
    } else {
        tween->Rewind();
    }
}

void UiFeedback::Setup(std::string_view labelText, Sprite icon) {
    label->SetText(labelText);
    sprite->sprite = std::move(icon);
}

void UiFeedback::Reset() {
    label = Owner().GetInChildren<Text>();
    sprite = Owner().GetInChildren<Image>();
}

}  // namespace coil
