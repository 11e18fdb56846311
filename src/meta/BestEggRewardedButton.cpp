/*
 * Offers the best egg for a rewarded video, switching between waiting and shown on a single timer.
 * `FrameStep` drives the cycle, a new egg can start or prolong an offer, and the video's callback
 * spawns the egg and ends it. `_isShown` and `_timer` belong together: whoever changes the state
 * also sets the time until the next change.
 */
#include "meta/BestEggRewardedButton.h"

#include "meta/MetaGameManager.h"
#include "meta/MetaTutorialController.h"
#include "meta/SingleDragableObject.h"
#include "meta/SpawnController.h"
#include "meta/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphics.h"
#include "services/ABTestManager.h"
#include "services/AdsManager.h"

namespace coil {
namespace {

constexpr float kRetrySeconds = 2;

}  // namespace

void BestEggRewardedButton::Wake() {
    _tutorialController = Owner().Get<MetaTutorialController>();
    _uiController = Owner().Get<UIController>();
    _spawnController = Owner().Get<SpawnController>();
    _gameManager = Owner().Get<MetaGameManager>();
    _timer = WaitTime;
}

void BestEggRewardedButton::FrameStep() {
    // The timer stands still while the meta game is inactive.
    if (!_gameManager->IsMetaActive()) return;
    _timer -= Time::Delta();
    if (_timer > 0) return;
    if (_isShown) {
        HideRewardedButton();
    } else if (CanOffer()) {
        // `ShowRewardedButton` can return early without touching the state. Setting it here lets
        // the cycle go on with its usual times, where it would otherwise try again every frame.
        _isShown = true;
        _timer = ShowTime;
        ShowRewardedButton();
    } else {
        // Nothing was offered, so the conditions are asked again in 2 seconds and not after a full
        // `WaitTime`.
        _timer = kRetrySeconds;
    }
}

bool BestEggRewardedButton::CanOffer() const {
    return _spawnController->HasFreeSpace() && _tutorialController->IsTutorialComplete() &&
           AdsManager::Require().CanShowRV() && !_uiController->IsShownWheel();
}

void BestEggRewardedButton::ShowRewardedButton() {
    if (!ABTestManager::Require().ShowRewardBar()) return;
    ShowBestEggIcon();
    RewardedButtonAnimator->SetTrigger("Show");
    _isShown = true;
    _timer = ShowTime;
}

void BestEggRewardedButton::HideRewardedButton() {
    RewardedButtonAnimator->SetTrigger("Hide");
    _isShown = false;
    _timer = WaitTime;
}

void BestEggRewardedButton::ShowBestEggIcon() {
    EggImage->sprite = _spawnController->GetBestEgg()->EggSprite;
}

void BestEggRewardedButton::NewEgg() {
    if (_isShown) {
        // The new egg may have changed which one is best.
        ShowBestEggIcon();
    } else if (AdsManager::Require().CanShowRV()) {
        ShowRewardedButton();
    } else {
        // With no video ready the running wait is left as it is.
        return;
    }
    _timer = ShowTime;
}

void BestEggRewardedButton::OnRewardedButtonClick() {
    // Checked before the video, so that nobody watches one with no room for the egg.
    if (!_spawnController->HasFreeSpace()) return;
    AdsManager::Require().ShowRewardedVideo("BEST_EGG_RV", this,
                                            &BestEggRewardedButton::OnBestRewardedVideoShown);
}

void BestEggRewardedButton::OnBestRewardedVideoShown(const RewardPlacement&) {
    SpawnRewardedEgg();
    HideRewardedButton();
}

void BestEggRewardedButton::SpawnRewardedEgg() {
    // The best egg is looked up now, after the video, and may differ from the one on the icon when
    // the button was pressed.
    _spawnController->SpawnNewEgg(_spawnController->GetBestEggNum(), true);
    // It may have taken the inventory's last egg, which changes what the spawn button does.
    _gameManager->RefreshEggCounters();
}

}  // namespace coil
