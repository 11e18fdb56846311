#pragma once

#include "economy/rewards/RVButtons.h"
#include "platform/core/CallbackList.h"

namespace coil {

class BoostersUI;

// An offer beside the boosters that pays at once, with no countdown.
class BarRVButton : public ExtraCashRVButton {
public:
    CallbackList<> OnRewardAction;

protected:
    Ref<BoostersUI> _boosterUI;
};

class CashBoosterWidget : public BarRVButton {
public:
    void Setup(BoostersUI& boostersUI);
    void OnReward(const RewardPlacement& data) override;
};

// Three eggs jump out of the snake. The bar does not drive this one.
class EggBoosterWidget : public BarRVButton {
public:
    void OnInit() override {}
    void OnReward(const RewardPlacement& data) override;
};

}  // namespace coil
