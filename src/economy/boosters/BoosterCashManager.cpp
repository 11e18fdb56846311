/*
 * Decides whether a cash popup is due, from the level last stored, the state of the loader and a
 * wait. An ad disables the component, and closing the ad enables it with its clock at 0.
 */
#include "economy/boosters/BoosterCashManager.h"

#include "economy/upgrades/UpgradePopup.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/LevelLoaderAsync.h"
#include "platform/services/Services.h"

namespace coil {
namespace {

constexpr float kFirstWaitSeconds = 20;
constexpr float kLaterWaitSeconds = 50;

}  // namespace

int CashBoosterPriceData::GetPrice(int boosterLevel) const {
    const auto row = std::ranges::find(Prices, boosterLevel, &PriceData::Id);
    // Rows are matched by their Id, not by their place in the table, so gaps in the numbering are
    // errors.
    if (row == Prices.end()) throw Error("There is no price for booster level {}", boosterLevel);
    return row->Price;
}

void BoosterCashManager::Wake() {
    _upgradePopup = World::FindFirst<UpgradePopup>();
    Services::GetPublisher().onAdOpened.Register(this, &BoosterCashManager::OpenAd);
    Services::GetPublisher().onAdClosed.Register(this, &BoosterCashManager::CloseAd);
}

void BoosterCashManager::ResetTime() {
    SetEnabled(true);
    _currentTime = 0;
}

bool BoosterCashManager::ShouldShow() const {
    const LevelLoaderAsync& loader = LevelLoaderAsync::Require();
    // With 3 stored, level 3 is refused and level 4 may pass. The setup is consulted last, once
    // the level is ready.
    return loader.Level() > lastLevel.Get() && loader.LevelReady() && !loader.CurrentSetup().IsBoss();
}

float BoosterCashManager::TimeToShow() const {
    return lastLevel.Get() == 0 ? kFirstWaitSeconds : kLaterWaitSeconds;
}

}  // namespace coil
