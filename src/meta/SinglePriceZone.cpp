/*
 * Fills one sector of the wheel with a prize, taken either from fixed show sizes or from a row of
 * the plan, and then draws its icon and amount. Both ways of setting it up end in ShowPrice, which
 * reads the fields and so has to come last.
 */
#include "meta/SinglePriceZone.h"

#include <fmt/format.h>

#include "economy/skins/CustomizationsData.h"
#include "platform/core/Random.h"
#include "platform/ui/Graphics.h"

namespace coil {
namespace {

// The sizes of the prizes that are only for show.
constexpr float kUpgradePercent = 2;
constexpr float kBoosterPercent = 50;
constexpr float kBoosterSeconds = 60;
constexpr float kCoins = 1000;
constexpr float kEggs = 5;

// Leaves out skins, which need data that a random prize does not have, and length.
OfferType RandomKind() {
    using enum OfferType;
    constexpr std::array kKinds{Capacity, Speed, Booster, Money, Eggs};
    return Random::Pick(kKinds);
}

// "80", "1.0K". Halves round up, where formatting alone would take them to the even digit.
std::string ShortAmount(float amount) {
    if (amount < 1000) return fmt::to_string(amount);
    // 1250 becomes 12.5, rounds to 13 and prints as "1.3K".
    return fmt::format("{:.1f}K", std::round(amount / 100) / 10);
}

}  // namespace

void SinglePriceZone::SetupPrice(WheelPrice priceType, PrizeSkin skin) {
    const bool isRandom = priceType == WheelPrice::Random;
    _snakeSkinData = isRandom ? nullptr : std::move(skin);
    // The cast works because both enums number the kinds alike, for example 5 for money. Random is
    // 0 and has no counterpart, so it is replaced first.
    _offerType = isRandom ? RandomKind() : static_cast<OfferType>(priceType);
    switch (_offerType) {
        case OfferType::Length:
        case OfferType::Capacity:
        case OfferType::Speed: _offerAmount = kUpgradePercent; break;
        case OfferType::Booster:
            _boosterType = BoosterType::Speed;
            _offerAmount = kBoosterPercent;
            _boosterTime = kBoosterSeconds;
            break;
        case OfferType::Money: _offerAmount = kCoins; break;
        case OfferType::Eggs: _offerAmount = kEggs; break;
        case OfferType::Skin: break;
    }
    ShowPrice();
}

void SinglePriceZone::SetupPrice(const SingleLevel& levelPrice, PrizeSkin skin) {
    _snakeSkinData = std::move(skin);
    _offerType = levelPrice.OnAchiveOfferType;
    _offerAmount = levelPrice.OfferAmount;
    _boosterType = levelPrice.TypeOfBoosterOffer;
    _boosterTime = levelPrice.TimeOfBooster;
    ShowPrice();
}

void SinglePriceZone::ShowPrice() {
    const bool isSkin = _offerType == OfferType::Skin && _snakeSkinData;
    // A skin without data falls back to the general skin picture. That is index 7, so the list
    // needs eight entries, the first standing for Random.
    _priceImage->sprite = isSkin ? _snakeSkinData->IconWheel : _priceSprites.at(static_cast<int>(_offerType));
    // Clears what an earlier prize may have left, as kinds that are not counted set no text.
    _amountText->SetText("");
    if (IsCounted()) SetOfferText();
}

void SinglePriceZone::SetOfferText() {
    _amountText->SetText(ShortAmount(_offerAmount));
}

void SinglePriceZone::DoubleTheOffer() {
    if (!IsCounted()) return;
    // Changes the stored amount, so a second call doubles it again: 1000, 2000, 4000.
    _offerAmount *= 2;
    SetOfferText();
}

}  // namespace coil
