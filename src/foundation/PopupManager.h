#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace coil {

class UiPopup;

// Owns the popups below its object, and shows the queue's first entry whenever none is current.
class PopupManager : public Component {
public:
    static inline Ref<PopupManager> instance;

    void AddPopupToQueue(UiPopup& popup);
    // At once, past the queue.
    void ShowPopup(UiPopup& popup);
    void HideAll();

    void Wake() override;
    void Start() override { HideAll(); }
    void FrameStep() override;

    std::vector<Ref<UiPopup>> popups;
    Ref<UiPopup> currentPopup;
    // An entry stays here while it is shown. A popup may be in it more than once.
    std::vector<Ref<UiPopup>> popupQueue;

private:
    void OnPopupClose(Ref<UiPopup> popup);

    // The queue's first entry has had its turn, so its close takes it out.
    bool firstEntryShown = false;
};

}  // namespace coil
