#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace coil {

class AdsManager;
class BoosterWidget;
class CashBoosterWidget;
class LevelLoaderAsync;

// In seconds.
struct BoosterTimers {
    // Before the first offer.
    float InitialTimer = 15;
    float CashTimerShowing = 10;
    float CashTimerCooldown = 10;
};

// The booster bar. It offers one idle booster at a time, with pauses between, and blinks the cash offer
// on a timer of its own. A booster that runs stays in view.
class BoostersUI : public Component {
public:
    bool CanShowBoosters() const;
    bool HasBoostersToUse() const;
    // Whether its booster has rested since it last ran.
    bool ShowBooster(const BoosterWidget& widget) const;
    void OnBoosterFinished(Object& widget) { widget.SetActive(false); }
    void OnCashReward();

    void Wake() override;
    void Start() override;
    void FrameStep() override;
    void OnDestroyed() override;

    Ref<BoosterWidget> SpeedBoosterWidget;
    Ref<BoosterWidget> CapacityBoosterWidget;
    Ref<BoosterWidget> LenghtBoosterWidget;
    Ref<BoosterWidget> EggBoosterWidget;
    Ref<CashBoosterWidget> cashBoosterWidget;
    BoosterTimers _otherBoosterTimers;
    BoosterTimers _cashBoosterTimers;
    int MinLevelToShowBoosters = 1;
    bool active = false;

private:
    void ShowRunningBoosters();
    void StepBoosterOffer();
    void OfferIdleBooster();
    void WithdrawOffer();
    void StepCashOffer();

    Ref<AdsManager> _adsManager;
    float _otherBoostersTimerCooldown = 0;
    float _cashTimerCooldown = 0;
    std::vector<Ref<BoosterWidget>> _otherBoostersList;
    Ref<BoosterWidget> _lastBoosterShown;
    Ref<LevelLoaderAsync> _levelLoader;
};

}  // namespace coil
