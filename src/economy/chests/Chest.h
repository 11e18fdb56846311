#pragma once

#include <array>
#include <string>
#include <string_view>

namespace coil {

// A box that opens when its time is up. What it holds is drawn when it is opened.
struct Chest {
    bool CanOpen() const { return time <= 0; }
    // As "1:59".
    std::string GetTimeString() const;

    // Seconds left. It goes on falling below 0.
    float time = 60;
};

struct ChestReward {
    enum class RewardType {
        CASH = 0,
        EGG = 1,
        INCREASE_SPEED = 2,
        INCREASE_LENGTH = 3,
        INCREASE_CAPACITY = 4,
        SPEED_BOOST = 5,
        CAPACITY_BOOST = 6,
        LENGTH_BOOST = 7,
    };
    static constexpr std::array<std::string_view, 8> kTypeNames{"CASH",
                                                                "EGG",
                                                                "INCREASE_SPEED",
                                                                "INCREASE_LENGTH",
                                                                "INCREASE_CAPACITY",
                                                                "SPEED_BOOST",
                                                                "CAPACITY_BOOST",
                                                                "LENGTH_BOOST"};

    // True for the timed boosts.
    bool ShouldShow() const;

    RewardType rewardType = RewardType::CASH;
    // Coins, eggs or percent.
    int amount = 0;
};

}  // namespace coil
