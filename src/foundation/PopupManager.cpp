/*
 * FrameStep shows the queue's front entry when no popup is current, and a popup's close event
 * frees the place for the next. An entry leaves the queue on its close, not when it is shown.
 */
#include "foundation/PopupManager.h"

#include "foundation/UiPopup.h"
#include "platform/scene/Object.h"

namespace coil {

void PopupManager::Wake() {
    instance = this;
    popups = Owner().AllInChildren<UiPopup>(Search::WithInactive);
    for (const Ref<UiPopup> popup : popups) {
        // Popups that were saved inactive are switched on as well; Start then hides them all.
        popup->Owner().SetActive(true);
        popup->onClose.Register(this, [this, popup] { OnPopupClose(popup); });
    }
}

void PopupManager::FrameStep() {
    if (currentPopup || popupQueue.empty()) return;
    firstEntryShown = true;
    ShowPopup(*popupQueue.front());
}

void PopupManager::AddPopupToQueue(UiPopup& popup) {
    popupQueue.emplace_back(popup);
}

void PopupManager::ShowPopup(UiPopup& popup) {
    if (currentPopup == popup) return;
    if (std::ranges::count(popups, Ref(popup)) == 0) {
        throw Error("{} is not under the popup manager", popup.Owner().Name());
    }
    currentPopup = popup;
    for (const Ref<UiPopup> managed : popups) {
        if (&managed->Owner() == &popup.Owner()) managed->Show();
    }
}

void PopupManager::HideAll() {
    for (const Ref<UiPopup> popup : popups) popup->Owner().SetActive(false);
    // The queue is left alone, so a waiting front entry comes up on the next FrameStep.
    currentPopup = nullptr;
}

void PopupManager::OnPopupClose(Ref<UiPopup> popup) {
    // With the same popup queued twice, the first close removes one entry and the next frame shows
    // it again.
    if (firstEntryShown && popupQueue.front() == popup) {
        popupQueue.erase(popupQueue.begin());
        firstEntryShown = false;
    }
    // Another popup may have been shown past the queue meanwhile, and it then stays current.
    if (currentPopup == popup) currentPopup = nullptr;
}

}  // namespace coil
