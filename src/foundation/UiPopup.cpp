/*
 * Closing starts the fade and raises the event in the same call, so listeners run while the popup
 * is still visible.
 */
#include "foundation/UiPopup.h"

#include "foundation/PopupManager.h"
#include "platform/anim/Tween.h"

namespace coil {

void UiPopup::Close() {
    BeginFade();
    onClose.Raise();
}

void UiPopup::Rewind() {
    for (const Ref<Tween> tween : tweens) tween->Rewind();
}

void UiPopup::AddPopup() {
    PopupManager::instance->AddPopupToQueue(*this);
}

}  // namespace coil
