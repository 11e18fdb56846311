#include "economy/upgrades/UpgradeConfigData.h"

#include "economy/coins/CoinManager.h"
#include "foundation/BrenmarController.h"
#include "foundation/VibrationManager.h"
#include "platform/core/Calendar.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

namespace coil {
namespace {

constexpr int kVideosPerDay = 3;
// Free levels go on past the table, but never this far. A level from a damaged save counts as the last row,
// because the snake's speed and the camera's distance grow with it without end.
constexpr int kHighestLevel = 9999;

}  // namespace

void UpgradeConfigData::Init(const std::string& id) {
    level = PrefValue<int>(id + name);
    UpgradeDay();
    rvInSession = false;
}

void UpgradeConfigData::UpgradeDay() {
    RvDailyCount = PrefValue<int>(ID + std::to_string(Calendar::Now().day));
}

int UpgradeConfigData::GetLevel() const {
    return level.Get() > kHighestLevel ? Rows() - 1 : std::max(level.Get(), 0);
}

float UpgradeConfigData::GetValue() const {
    return upgrade[std::min(GetLevel(), Rows() - 1)].value;
}

int UpgradeConfigData::GetPrice() const {
    return HasUpgrade() ? upgrade[GetLevel() + 1].price : kNoPrice;
}

bool UpgradeConfigData::IsAffordable() const {
    return CoinManager::Instance().HasEnoughCoins(GetPrice());
}

bool UpgradeConfigData::CanUseRv() const {
    return RvDailyCount.Get() < kVideosPerDay && !rvInSession;
}

void UpgradeConfigData::Upgrade() {
    if (!HasUpgrade() || !Pay()) return;
    VibrationManager::Instance().SmallVibration();
    AnalyticsManager::Instance().Upgrade(*this);
    level.Set(GetLevel() + 1);
    Log::Info("UPGRADING {} TO LEVEL {}", name, GetLevel());
    onUpgradeOption.Raise(name, GetLevel());
}

bool UpgradeConfigData::Pay() {
    // Outside the real game, in a scene made to try something out, upgrades are free.
    if (!BrenmarController::instance) return true;
    CoinManager& wallet = CoinManager::Instance();
    if (!wallet.HasEnoughCoins(GetPrice())) return false;
    wallet.SpendCoins(GetPrice());
    return true;
}

void UpgradeConfigData::UpgradeFree() {
    level.Set(GetLevel() + 1);
    AnalyticsManager::Instance().Upgrade(*this);
    onUpgradeOption.Raise(name, GetLevel());
}

void UpgradeConfigData::RvUpgrade() {
    AdsManager::Require().ShowRewardedVideo(RV_ID, this,
                                            [this](const RewardPlacement& paid) { UpgradeFree(paid); });
    RvDailyCount.Set(SaturatingAdd(std::max(RvDailyCount.Get(), 0), 1));
    rvInSession = true;
    Log::Info("RV Upgrade => {}", RvDailyCount.Get());
}

void UpgradeConfigData::IncrementalValue(float initialValue, float incrementalValue) {
    for (int i = 0; i < Rows(); ++i) upgrade[i].value = i * incrementalValue + initialValue;
}

}  // namespace coil
