/*
 * Keeps a video button's look in step with the ads. Setup runs at once if the publisher is ready,
 * or else when it becomes so.
 */
#include "services/RewardVideoButton.h"

#include "platform/services/Services.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "services/AdsManager.h"

namespace coil {

void RewardVideoButton::Wake() {
    Publisher& publisher = Services::GetPublisher();
    Log::Info("Halvane.Api.IsReady: {0}", publisher.IsReady() ? "True" : "False");
    if (publisher.IsReady()) return OnHalvaneReady();
    publisher.onReady.Register(this, &RewardVideoButton::OnHalvaneReady);
    // FrameStep uses _adsManager unchecked, so the component stays disabled until OnHalvaneReady
    // has set it.
    SetEnabled(false);
}

void RewardVideoButton::OnHalvaneReady() {
    _adsManager = AdsManager::Require();
    if (button) button->interactable = _adsManager->IsRewardedVideoAvailable();
    SetEnabled(true);
}

void RewardVideoButton::FrameStep() {
    // The manager sets its flag in its own handler for the same event, which may run after this
    // button's.
    if (!_adsManager->Ready()) return;
    const bool available = _adsManager->IsRewardedVideoAvailable();
    buttonImage->sprite = available ? greenSprite : graySprite;
    watchAdIcon->SetActive(available);
    loadingAdIcon->SetActive(!available);
    if (button) button->interactable = available;
}

}  // namespace coil
