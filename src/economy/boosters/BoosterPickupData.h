/*
 * Describes the pickups on offer: their kind, texts and icon, and the template they are made from.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Template.h"
#include "platform/ui/Sprite.h"

namespace coil {

class BoosterPickup;

// What a pickup offers.
struct BoosterPickupData {
    enum class BoosterType { Speed = 0, Capacity = 1, Length = 2, Money = 3 };

    // Compared as exact text to choose a pickup's view, so the spelling here must match the data,
    // "LENGHT" included.
    static constexpr const char* kSpeedPlacement = "SPEED_BOOSTER_PICKUP";
    static constexpr const char* kLengthPlacement = "LENGHT_BOOSTER_PICKUP";
    static constexpr const char* kCapacityPlacement = "CAPACITY_BOOSTER_PICKUP";

    BoosterType boosterType = BoosterType::Speed;
    std::string placementID;
    Sprite Icon;
    // For money, "{0}" stands for the amount.
    std::string Description;
    std::string Title;
};

struct BoosterPickupsData {
    // The qualified name is needed because the member hides the class.
    Template<coil::BoosterPickup> BoosterPickup;
    std::vector<BoosterPickupData> Boosters;
};

}  // namespace coil
