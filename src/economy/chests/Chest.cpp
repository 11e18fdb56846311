/*
 * Writes a chest's time as text and tells timed boosts from other rewards.
 */
#include "economy/chests/Chest.h"

#include <fmt/format.h>

#include "platform/core/Math.h"

namespace coil {

std::string Chest::GetTimeString() const {
    const auto [minutes, seconds] = std::div(SaturatingInt(time), 60);
    // The sign goes with the seconds, as -5 has 0 minutes: it gives "0:-05", and 125 gives "2:05".
    return fmt::format("{}:{}{:02}", minutes, seconds < 0 ? "-" : "", std::abs(seconds));
}

bool ChestReward::ShouldShow() const {
    using enum RewardType;
    return rewardType == SPEED_BOOST || rewardType == CAPACITY_BOOST || rewardType == LENGTH_BOOST;
}

}  // namespace coil
