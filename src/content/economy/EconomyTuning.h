/*
 * Declares how the upgrade options and the reward tuning are read from JSON, and the struct that
 * carries the rewards to the code that builds the economy.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "economy/boosters/BoostersUI.h"
#include "economy/chests/Chest.h"

namespace coil {

class Json;
class UpgradeConfigData;
struct ExtraCashData;

// One option of tuning/upgrades.json.
std::shared_ptr<UpgradeConfigData> ReadUpgrade(const Json& file, std::string_view option);

// tuning/rewards.json.
struct RewardTuning {
    static RewardTuning Read(const Json& file);

    std::shared_ptr<ExtraCashData> offerCash;
    std::shared_ptr<ExtraCashData> chestCash;
    std::vector<ChestReward> chests;
    // In seconds, for the boosters and for the text on their pickups.
    float boostSeconds = 0;
    BoosterTimers boosterOffer;
    BoosterTimers cashOffer;
};

}  // namespace coil
