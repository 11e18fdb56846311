/*
 * Loads the economy's tuning into `Content`, then builds its managers and interface from it.
 * `LoadEconomy` has to run before `BuildEconomy`, which dereferences `content.rewards`. The
 * managers go on one object, "Economy", and are added before the panels and popups.
 */
#include "content/economy/Economy.h"

#include "content/MainScene.h"
#include "content/economy/EconomyTuning.h"
#include "economy/boosters/BoosterCashManager.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/chests/ChestManager.h"
#include "economy/coins/CoinManager.h"
#include "economy/rewards/OfflineEarnings.h"
#include "economy/rewards/RewardManager.h"
#include "platform/core/Assets.h"
#include "services/ABTestManager.h"

namespace coil {
namespace {

void AddABTest(Object& owner, const Content& content) {
    ABTestManager& test = owner.Add<ABTestManager>();
    // The test's faster progression uses the very tables that `LoadEconomy` read for the normal
    // upgrades.
    test.fasterProgression = {
        .capacity = content.capacityUpgrade, .speed = content.speedUpgrade, .length = content.lengthUpgrade};
    // Both groups are fixed here, so each run sets the same ones.
    test.chestFeatureGroup = ABTestManager::ChestFeatureTest::Chest1Min;
    test.currentGroup = ABTestManager::WheelTest::Wheel;
}

void AddManagers(Object& owner, const RewardTuning& tuning) {
    owner.Add<CoinManager>();
    owner.Add<RewardManager>();
    owner.Add<OfflineEarnings>();
    owner.Add<BoosterManager>().boosterTime = tuning.boostSeconds;
    owner.Add<BoosterCashManager>();
    ChestManager& chests = owner.Add<ChestManager>();
    chests.chestRewards = tuning.chests;
    // `chestRewards` lists what the chests can give, and `data` is the table of cash by level.
    chests.data = tuning.chestCash;
}

}  // namespace

void LoadEconomy(Content& content) {
    const Json upgrades = assets::ReadJson("tuning/upgrades.json");
    content.speedUpgrade = ReadUpgrade(upgrades, "speed");
    content.lengthUpgrade = ReadUpgrade(upgrades, "length");
    content.capacityUpgrade = ReadUpgrade(upgrades, "capacity");
    // Must come before the next two steps: the offers' cash table is taken from it, and the
    // booster pickups read `boostSeconds` through it.
    content.rewards =
        std::make_shared<RewardTuning>(RewardTuning::Read(assets::ReadJson("tuning/rewards.json")));
    content.cash = content.rewards->offerCash;
    LoadBoosterPickups(content);
}

void BuildEconomy(MainScene& main) {
    Object& managers = main.managers.AddChild("Economy");
    AddABTest(managers, main.content);
    AddManagers(managers, *main.content.rewards);
    BuildCoinCounter(main);
    BuildUpgradePanel(main);
    BuildBoosterBar(main);
    BuildChestArea(main);
    BuildRewardPopups(main);
}

}  // namespace coil
