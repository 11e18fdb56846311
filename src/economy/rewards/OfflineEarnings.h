#pragma once

#include <string>

#include "platform/scene/SceneSingleton.h"
#include "platform/storage/PrefValue.h"

namespace coil {

// Offers coins for the time away, scaled by what the next upgrades cost.
class OfflineEarnings : public SceneSingleton<OfflineEarnings> {
public:
    void CheckForOfflineEarnings();
    // Notes the time.
    void SaveState();
    // The share of the full amount that so long an absence has earned.
    int CalculateReward(int currentSeconds) const;

    void Start() override;
    void OnFocus(bool focused) override;
    void OnQuit() override { SaveState(); }

    // The absence that earns the full amount.
    float maxSeconds = 28800;

private:
    void Offer(int secondsAway);

    PrefValue<std::string> dateInSeconds{"OfflineEarnings"};
    float moneyReward = 0;
};

}  // namespace coil
