/*
 * Runs the booster bar from two countdowns, one for the four boosters and one for the cash offer.
 * Each frame first shows the boosters that run, then checks the level, and only then steps the
 * countdowns, so both stand still while offers are barred. While a video can be shown,
 * _lastBoosterShown decides what the end of the booster countdown does: if set, that offer is
 * withdrawn; if null, a new one is made.
 */
#include "economy/boosters/BoostersUI.h"

#include "economy/boosters/BarRVButtons.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/boosters/BoosterWidget.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/LevelLoaderAsync.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "services/AdsManager.h"

namespace coil {
namespace {

// On the first level with offers, they wait until this share of it has been eaten.
constexpr float kFirstLevelShare = 0.25f;

void HideUnlessBoosting(BoosterWidget& widget) {
    if (!widget.IsBoosting()) widget.Owner().SetActive(false);
}

}  // namespace

void BoostersUI::Wake() {
    _adsManager = AdsManager::Require();
    _levelLoader = LevelLoaderAsync::Require();
    cashBoosterWidget->OnRewardAction.Register(this, &BoostersUI::OnCashReward);
}

void BoostersUI::Start() {
    BoosterManager& boosters = BoosterManager::Instance();
    SpeedBoosterWidget->Setup(boosters.SpeedBoost);
    CapacityBoosterWidget->Setup(boosters.CapacityBoost);
    LenghtBoosterWidget->Setup(boosters.LenghtBoost);
    EggBoosterWidget->Setup(boosters.EggBoost);
    cashBoosterWidget->Setup(*this);

    _otherBoostersTimerCooldown = _otherBoosterTimers.InitialTimer;
    _cashTimerCooldown = _cashBoosterTimers.InitialTimer;
    _otherBoostersList = {SpeedBoosterWidget, CapacityBoosterWidget, LenghtBoosterWidget, EggBoosterWidget};
    for (const Ref<BoosterWidget> widget : _otherBoostersList) {
        widget->BoosterFinished.Register(this, &BoostersUI::OnBoosterFinished);
    }
}

void BoostersUI::OnDestroyed() {
    for (const Ref<BoosterWidget> widget : _otherBoostersList) {
        // A widget may be destroyed before this bar, so its reference can be empty here.
        if (widget) widget->BoosterFinished.Unregister(this, &BoostersUI::OnBoosterFinished);
    }
}

void BoostersUI::FrameStep() {
    ShowRunningBoosters();
    active = CanShowBoosters();
    if (!active) return;
    StepBoosterOffer();
    StepCashOffer();
}

bool BoostersUI::CanShowBoosters() const {
    // With the minimum at 1, level 0 has no offers, level 2 has them at once, and level 1 has them
    // when more than a quarter is eaten.
    if (_levelLoader->Level() != MinLevelToShowBoosters) {
        return _levelLoader->Level() > MinLevelToShowBoosters;
    }
    return _levelLoader->LevelReady() && _levelLoader->CurrentSetup().GetRatio() > kFirstLevelShare;
}

bool BoostersUI::HasBoostersToUse() const {
    return std::ranges::any_of(_otherBoostersList,
                               [](Ref<BoosterWidget> widget) { return !widget->IsBoosting(); });
}

bool BoostersUI::ShowBooster(const BoosterWidget& widget) const {
    return widget.currentBooster->seconds < 0;
}

void BoostersUI::ShowRunningBoosters() {
    for (const Ref<BoosterWidget> widget : _otherBoostersList) {
        if (widget->IsBoosting()) widget->Owner().SetActive(true);
    }
}

void BoostersUI::StepBoosterOffer() {
    _otherBoostersTimerCooldown -= Time::Delta();
    // The countdown keeps falling below 0 while all four boosters run, so the next step comes in
    // the first frame with an idle one.
    if (_otherBoostersTimerCooldown >= 0 || !HasBoostersToUse()) return;
    if (!_adsManager->CanShowRV()) {
        for (const auto& widget : {SpeedBoosterWidget, CapacityBoosterWidget, LenghtBoosterWidget}) {
            HideUnlessBoosting(*widget);
        }
    } else if (_lastBoosterShown) {
        WithdrawOffer();
    } else {
        OfferIdleBooster();
    }
}

void BoostersUI::OfferIdleBooster() {
    // Draws again until an idle one comes up. This ends because StepBoosterOffer has checked
    // HasBoostersToUse; with all four running it would loop forever.
    do {
        _lastBoosterShown = Random::Pick(_otherBoostersList);
    } while (_lastBoosterShown->IsBoosting());
    _lastBoosterShown->Owner().SetActive(true);
    _otherBoostersTimerCooldown = _otherBoosterTimers.CashTimerShowing;
}

void BoostersUI::WithdrawOffer() {
    // A booster that was started and still runs stays in view until OnBoosterFinished hides it.
    HideUnlessBoosting(*_lastBoosterShown);
    _lastBoosterShown = nullptr;
    _otherBoostersTimerCooldown = _otherBoosterTimers.CashTimerCooldown;
}

void BoostersUI::StepCashOffer() {
    _cashTimerCooldown -= Time::Delta();
    if (_cashTimerCooldown >= 0) return;
    Object& offer = cashBoosterWidget->Owner();
    // The countdown is left below 0, so the offer returns in the first frame that has a video
    // again.
    if (!_adsManager->CanShowRV()) return offer.SetActive(false);
    offer.SetActive(!offer.IsActive());
    // Chosen after the toggle: with the default times the offer shows at 15 seconds, hides at 25
    // and shows again at 35.
    _cashTimerCooldown =
        offer.IsActive() ? _cashBoosterTimers.CashTimerShowing : _cashBoosterTimers.CashTimerCooldown;
}

void BoostersUI::OnCashReward() {
    cashBoosterWidget->Owner().SetActive(false);
    // Starts a full pause, as the countdown still held what was left of the showing time.
    _cashTimerCooldown = _cashBoosterTimers.CashTimerCooldown;
}

}  // namespace coil
