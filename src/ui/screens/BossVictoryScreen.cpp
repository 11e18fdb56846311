/*
 * The flag rewardDue ties the buttons together: Show sets it, and Claim clears it and lets only
 * the first caller through. The single level-up then runs as a task on this screen, while the
 * double one is handed to BrenmarController.
 */
#include "ui/screens/BossVictoryScreen.h"

#include <utility>

#include "economy/chests/ChestManager.h"
#include "services/ABTestManager.h"
#include "services/AdsManager.h"

namespace coil {

void BossVictoryScreen::Wake() {
    instance = this;
    ChestManager = World::FindFirst<coil::ChestManager>();
}

void BossVictoryScreen::Show() {
    UiWindow::Show();
    rewardDue = true;
    // The plain layout is the default, and the chest layout then replaces it if the test has a
    // chest.
    SetupLevelReward();
    if (ABTestManager::Require().HasChest()) SetupChestReward();
}

void BossVictoryScreen::SetupChestReward() {
    chestReward->SetActive(true);
    levelReward->SetActive(false);
}

void BossVictoryScreen::SetupLevelReward() {
    chestReward->SetActive(false);
    levelReward->SetActive(true);
}

bool BossVictoryScreen::Claim() {
    // Reads and clears the flag in one step, so a second tap gets false and pays nothing.
    if (!std::exchange(rewardDue, false)) return false;
    BrenmarController::instance->StartGame();
    return true;
}

void BossVictoryScreen::ContinueLevelUp() {
    if (Claim()) LevelUpOnceDelayed();
}

void BossVictoryScreen::ContinueReward() {
    if (!Claim()) return;
    ChestManager->AcquireChest();
    LevelUpOnceDelayed();
}

void BossVictoryScreen::TryToLevelUp() {
    // The flag is only read here and is cleared in LevelUpTwice, so until that callback runs the
    // other buttons can still claim.
    if (rewardDue) {
        AdsManager::Require().ShowRewardedVideo("BossLevelUp", this, &BossVictoryScreen::LevelUpTwice);
    }
}

void BossVictoryScreen::LevelUpTwice(const RewardPlacement&) {
    if (Claim()) LevelUpTwiceDelayed();
}

void BossVictoryScreen::LevelUpTwiceDelayed() {
    BrenmarController::instance->LevelUpTwiceDelayed();
}

void BossVictoryScreen::LevelUp() {
    BrenmarController::instance->LevelUp();
}

Task BossVictoryScreen::LevelUpOnceDelayed() {
    co_await RealSeconds(BrenmarController::kRewardBeat);
    LevelUp();
    co_await RealSeconds(BrenmarController::kRewardBeat);
    BrenmarController::instance->RevealNextLevel();
}

}  // namespace coil
