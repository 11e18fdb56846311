/*
 * Ties one booster to its button on the bar. Setup connects the two, FrameStep redraws them from
 * the booster's state, and a click leads through a rewarded video to ActivateBooster.
 */
#include "economy/boosters/BoosterWidget.h"

#include "economy/boosters/Booster.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "services/AdsManager.h"

namespace coil {

void BoosterWidget::Wake() {
    _adsManager = AdsManager::Require();
}

// Call it once for each widget, as it registers callbacks and then hides the widget until the bar
// shows it.
void BoosterWidget::Setup(Booster& b) {
    currentBooster = b;
    b.onBoosterDeactivated.Register(this, &BoosterWidget::OnBoosterFinished);
    if (boosterValueText) boosterValueText->SetText(fmt::format("{0}s", b.GetSecondsTimer()));
    boosterButton->onClick.Register(this, &BoosterWidget::ShowRV);
    Owner().SetActive(false);
}

void BoosterWidget::FrameStep() {
    // Enabling the widget also steps it, which can happen before Setup has given it a booster.
    if (!currentBooster) return;
    boosterButtonObject->SetActive(!IsBoosting());
    boosterFeedbackButton->SetActive(IsBoosting());
    if (IsBoosting()) boosterFeedbackText->SetText(currentBooster->GetTimeString());

    const bool available = _adsManager->CanShowRV();
    boosterButton->interactable = available;
    videoIcon->SetActive(available);
    videoLoadingIcon->SetActive(!available);
}

void BoosterWidget::OnDestroyed() {
    if (currentBooster) {
        // The booster belongs to the manager and may outlive this widget, so it must not keep a
        // callback to it.
        currentBooster->onBoosterDeactivated.Unregister(this, &BoosterWidget::OnBoosterFinished);
    }
}

bool BoosterWidget::IsBoosting() const {
    return currentBooster->IsOn();
}

void BoosterWidget::ShowRV() {
    // The boost starts from the reward callback, not from the click.
    _adsManager->ShowRewardedVideo(PlacementID, this, &BoosterWidget::ActivateBooster);
}

void BoosterWidget::ActivateBooster(const RewardPlacement&) {
    currentBooster->ActivateBooster();
    onBoosterActivated.Raise();
}

}  // namespace coil
