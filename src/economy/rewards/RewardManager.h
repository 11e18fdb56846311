#pragma once

#include "platform/scene/SceneSingleton.h"
#include "platform/storage/PrefValue.h"

namespace coil {

enum class OfferType;

// Pays prizes, and keeps the three lasting multipliers that they raise.
class RewardManager : public SceneSingleton<RewardManager> {
public:
    // By so many percent.
    void IncreaseLength(float amount);
    void IncreaseCapacity(float amount);
    void IncreaseSpeed(float amount);

    void GetCoins(float amount);
    // To the egg board, one at a time.
    static void AddEggs(int count);
    void ActivateSpeedBoost();
    void ActivateCapacityBoost();
    void ActivateLengthBoost();
    // Boosters and money are not paid this way, and a skin is an error.
    void GetOffer(OfferType offerType, float offerAmount);

    void Wake() override;

    // Positive from the moment the manager wakes, whatever was stored.
    PrefValue<float> lengthReward{"LENGTH_REWARD", 1};
    PrefValue<float> capacityReward{"CAPACITY_REWARD", 1};
    PrefValue<float> speedReward{"SPEED_REWARD", 1};
};

}  // namespace coil
