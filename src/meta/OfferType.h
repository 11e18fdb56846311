#pragma once

namespace coil {

// The kinds of prize.
enum class OfferType { Length = 1, Capacity, Speed, Booster, Money, Eggs, Skin };

enum class BoosterType { Length, Capacity, Speed };

// What a zone of the wheel is asked to show: the numbers of `OfferType`, or any of them.
enum class WheelPrice { Random, Length, Capacity, Speed, Booster, Money, Eggs, Skin };

// One row of the prize plan.
struct SingleLevel {
    // To leave the meta level that has this row's index.
    float RequiredEXP = 0;
    OfferType OnAchiveOfferType = OfferType::Eggs;
    // Percent, coins or eggs.
    float OfferAmount = 0;
    BoosterType TypeOfBoosterOffer = BoosterType::Length;
    float TimeOfBooster = 0;
};

}  // namespace coil
