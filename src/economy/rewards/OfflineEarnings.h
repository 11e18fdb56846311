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
    void FrameStep() override;
    void OnFocus(bool focused) override;
    void OnQuit() override { SaveState(); }

    // The absence that earns the full amount.
    float maxSeconds = 28800;

private:
    void Offer(int secondsAway);

    PrefValue<std::string> dateInSeconds{"OfflineEarnings"};
    float moneyReward = 0;
    // From a check until the focus goes, the player is here, and the time is noted now and then: a game
    // that is killed must not pay its own play as time away.
    bool isPlayerHere = false;
    std::int64_t savedAt = 0;
};

}  // namespace coil
