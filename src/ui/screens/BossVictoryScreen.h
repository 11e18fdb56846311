#pragma once

#include "foundation/UiWindow.h"

namespace coil {

class ChestManager;
struct RewardPlacement;

// Offers a beaten boss's reward. Every way off it resumes play, grants free upgrades and then reveals the
// way to the next level. Each showing pays once.
class BossVictoryScreen : public UiWindow {
public:
    static inline Ref<BossVictoryScreen> instance;

    void Show() override;

    void SetupChestReward();
    void SetupLevelReward();

    // One level of every upgrade; the same with a chest; and two levels, for a video.
    void ContinueLevelUp();
    void ContinueReward();
    void TryToLevelUp();

    void LevelUpTwice(const RewardPlacement& placement);
    void LevelUpTwiceDelayed();
    void LevelUp();

    void Wake() override;

    Ref<Object> chestReward;
    Ref<Object> levelReward;

private:
    // Resumes play, unless this showing has paid already.
    bool Claim();
    Task LevelUpOnceDelayed();

    Ref<coil::ChestManager> ChestManager;
    bool rewardDue = false;
};

}  // namespace coil
