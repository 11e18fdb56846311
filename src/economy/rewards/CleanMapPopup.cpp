#include "economy/rewards/CleanMapPopup.h"

#include "levels/EnemyLevelSetup.h"
#include "levels/LevelLoaderAsync.h"
#include "platform/core/Device.h"
#include "platform/ui/Graphics.h"
#include "services/AdsManager.h"

namespace coil {

void CleanMapPopup::Show() {
    UiPopup::Show();
    enemySetup = LevelLoaderAsync::Require().CurrentSetup();
    enemySetup->CalculateReward();
    quantity = enemySetup->leftReward;
    moneyText->SetText(fmt::format("+{}", quantity));
}

void CleanMapPopup::TryCleanMap() {
    AdsManager& ads = AdsManager::Require();
    if (!ads.CanShowRV()) return;
    ads.ShowRewardedVideo("EndLevel_Getall", this, &CleanMapPopup::CleanMap);
    if (Device::InEditor()) Close();
}

void CleanMapPopup::CleanMap(const RewardPlacement&) {
    // In the editor the snake has already set off, and the level may be gone.
    if (enemySetup) enemySetup->CleanMap();
    Close();
}

}  // namespace coil
