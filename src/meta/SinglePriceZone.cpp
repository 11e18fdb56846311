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

OfferType RandomKind() {
    using enum OfferType;
    constexpr std::array kKinds{Capacity, Speed, Booster, Money, Eggs};
    return kKinds[Random::Below(kKinds.size())];
}

}  // namespace

void SinglePriceZone::SetupPrice(WheelPrice priceType, PrizeSkin skin) {
    const bool isRandom = priceType == WheelPrice::Random;
    _snakeSkinData = isRandom ? nullptr : std::move(skin);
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
    _priceImage->sprite = isSkin ? _snakeSkinData->IconWheel : _priceSprites.at(static_cast<int>(_offerType));
    _amountText->SetText("");
    if (IsCounted()) SetOfferText();
}

void SinglePriceZone::SetOfferText() {
    constexpr float kThousand = 1000;
    _amountText->SetText(_offerAmount < kThousand ? fmt::to_string(_offerAmount)
                                                  : fmt::format("{:.1f}K", _offerAmount / kThousand));
}

void SinglePriceZone::DoubleTheOffer() {
    if (!IsCounted()) return;
    _offerAmount *= 2;
    SetOfferText();
}

}  // namespace coil
