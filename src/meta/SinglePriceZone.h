#pragma once

#include <memory>
#include <vector>

#include "meta/OfferType.h"
#include "platform/scene/Object.h"
#include "platform/ui/Sprite.h"

namespace coil {

class Image;
class Text;
struct CustomizationData;

// Empty for every prize but a skin.
using PrizeSkin = std::shared_ptr<CustomizationData>;

// One sector of the prize wheel.
class SinglePriceZone : public Component {
public:
    // A prize for show, of a stock size.
    void SetupPrice(WheelPrice priceType, PrizeSkin skin);
    void SetupPrice(const SingleLevel& levelPrice, PrizeSkin skin);
    void SetRandomPrice() { SetupPrice(WheelPrice::Random, nullptr); }
    void SetOfferText();
    // Coins and eggs only.
    void DoubleTheOffer();

    const PrizeSkin& GetSkinData() const { return _snakeSkinData; }
    OfferType GetOfferType() const { return _offerType; }
    BoosterType GetBoosterType() const { return _boosterType; }
    float GetOfferAmount() const { return _offerAmount; }
    float GetBoosterTime() const { return _boosterTime; }
    float GetWheelSpinSpeed() const { return _requiredSpinForce; }

    // By `WheelPrice`.
    std::vector<Sprite> _priceSprites;
    Ref<Image> _priceImage;
    Ref<Text> _amountText;
    // The start speed, in degrees a frame, of a spin that stops on this zone.
    float _requiredSpinForce = 0;

private:
    bool IsCounted() const { return _offerType == OfferType::Money || _offerType == OfferType::Eggs; }
    void ShowPrice();

    PrizeSkin _snakeSkinData;
    OfferType _offerType = OfferType::Eggs;
    BoosterType _boosterType = BoosterType::Length;
    float _offerAmount = 0;
    float _boosterTime = 0;
};

}  // namespace coil
