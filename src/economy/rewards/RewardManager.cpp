/*
 * Pays out prizes of every kind: lasting multipliers, coins, timed boosters and eggs. The
 * multipliers are stored values that each raise adds to and then brings back into range, and
 * waking does the same for what was stored earlier. GetOffer maps an offer's type to the matching
 * payment.
 */
#include "economy/rewards/RewardManager.h"

#include "economy/boosters/BoosterManager.h"
#include "economy/coins/CoinManager.h"
#include "foundation/VibrationManager.h"
#include "meta/MetaGameManager.h"
#include "meta/OfferType.h"

namespace coil {
namespace {

constexpr float kPercent = 0.01f;
// Outside these a snake could not be played.
constexpr float kLowestMultiplier = 0.1f;
constexpr float kHighestMultiplier = 10;

void Vibrate() {
    VibrationManager::Instance().SmallVibration();
}

// The two ends differ: a value that is too low, such as 0 or -3, goes back to the neutral 1, while
// one that is too high, such as 14, is cut to 10.
void BringIntoRange(PrefValue<float>& multiplier) {
    if (multiplier.Get() < kLowestMultiplier) multiplier.Set(1);
    if (multiplier.Get() > kHighestMultiplier) multiplier.Set(kHighestMultiplier);
}

void Increase(PrefValue<float>& multiplier, float percent) {
    Vibrate();
    // Percentages are added, not compounded: 25 takes 1 to 1.25, and another 25 takes it to 1.5.
    multiplier.Set(multiplier.Get() + percent * kPercent);
    BringIntoRange(multiplier);
}

void Activate(Booster& booster) {
    Vibrate();
    booster.ActivateBooster();
}

}  // namespace

void RewardManager::Wake() {
    // A multiplier added later belongs in this list too, or its stored value goes unchecked until
    // the next raise.
    for (PrefValue<float>* multiplier : {&lengthReward, &capacityReward, &speedReward}) {
        BringIntoRange(*multiplier);
    }
}

void RewardManager::IncreaseLength(float amount) {
    Increase(lengthReward, amount);
}

void RewardManager::IncreaseCapacity(float amount) {
    Increase(capacityReward, amount);
}

void RewardManager::IncreaseSpeed(float amount) {
    Increase(speedReward, amount);
}

void RewardManager::GetCoins(float amount) {
    Vibrate();
    CoinManager::Instance().EarnCoinFromPositionFromMeta(SaturatingInt(amount), {}, false);
}

void RewardManager::ActivateSpeedBoost() {
    Activate(BoosterManager::Instance().SpeedBoost);
}

void RewardManager::ActivateCapacityBoost() {
    Activate(BoosterManager::Instance().CapacityBoost);
}

void RewardManager::ActivateLengthBoost() {
    Activate(BoosterManager::Instance().LenghtBoost);
}

void RewardManager::GetOffer(OfferType offerType, float offerAmount) {
    switch (offerType) {
        case OfferType::Length: return IncreaseLength(offerAmount);
        case OfferType::Capacity: return IncreaseCapacity(offerAmount);
        case OfferType::Speed: return IncreaseSpeed(offerAmount);
        case OfferType::Booster:
        case OfferType::Money: return;
        case OfferType::Eggs: return AddEggs(SaturatingInt(offerAmount));
        default: throw Error("offerType is out of range: {}", static_cast<int>(offerType));
    }
}

void RewardManager::AddEggs(int count) {
    // A count of zero or less adds nothing.
    for (int i = 0; i < count; ++i) MetaGameManager::Require().AddEgg(1);
}

}  // namespace coil
