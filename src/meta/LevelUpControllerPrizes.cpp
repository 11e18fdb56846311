/*
 * Chooses the prizes for meta levels and grants them. UpdatePrices deals shuffled kinds over the
 * wheel's zones, then writes the current and the next row of the plan into two different zones.
 * GetUpgrade grants the zone under the arrow, or the current row when the wheel is off, and moves
 * the stored prize index on. That index is kept apart from the level and is wrapped into the plan
 * whenever a row is read.
 */
#include "economy/rewards/RewardManager.h"
#include "economy/skins/CustomizationManager.h"
#include "economy/skins/CustomizationsData.h"
#include "meta/FortuneWheelArrow.h"
#include "meta/LevelUpController.h"
#include "meta/MetaGameManager.h"
#include "meta/UIController.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"

namespace coil {
namespace {

void ActivateBooster(BoosterType type) {
    switch (type) {
        case BoosterType::Length: return RewardManager::Require().ActivateLengthBoost();
        case BoosterType::Capacity: return RewardManager::Require().ActivateCapacityBoost();
        case BoosterType::Speed: return RewardManager::Require().ActivateSpeedBoost();
    }
    throw Error("The booster type {} is out of range", static_cast<int>(type));
}

WheelPrice RandomSnakePrize() {
    constexpr std::array kKinds{WheelPrice::Capacity, WheelPrice::Length, WheelPrice::Speed,
                                WheelPrice::Booster};
    return Random::Pick(kKinds);
}

}  // namespace

// With 30 rows of which the last 10 go round, index 29 stays, 30 becomes 20, 39 becomes 29 and 40
// is 20 again. A negative index becomes 0. `_lastLevelsAmount` must lie between 1 and the number
// of rows.
int LevelUpController::WrapPrizeIndex(int index) const {
    const int rows = static_cast<int>(_levelUps.size());
    if (index < rows) return std::max(index, 0);
    return rows - _lastLevelsAmount + (index - rows) % _lastLevelsAmount;
}

const SingleLevel& LevelUpController::GetLevelUpPrize() const {
    const int stored = Prefs::GetInt(_levelUpPrize);
    const int index = WrapPrizeIndex(stored);
    // Storing the wrapped index lets CountPrize count on from a real row instead of an ever larger
    // number.
    if (index != stored) Prefs::SetInt(_levelUpPrize, index);
    return _levelUps.at(index);
}

const SingleLevel& LevelUpController::GetRewardedLevelUpPrize() const {
    // The inner wrap handles a stored index past the plan, the outer one the step beyond the last
    // row. With 30 rows and 10 going round, 29 is followed by 20.
    return _levelUps.at(WrapPrizeIndex(WrapPrizeIndex(Prefs::GetInt(_levelUpPrize)) + 1));
}

void LevelUpController::CountPrize() {
    Prefs::SetInt(_levelUpPrize, SaturatingAdd(Prefs::GetInt(_levelUpPrize), 1));
}

void LevelUpController::GetUpgrade() {
    if (!_uiController->IsShownOffer()) return;
    if (_useWheel) {
        // The arrow must have touched a zone by now, as there is no fallback.
        const SinglePriceZone& zone = *_fortuneArrow->GetSelectedPrice();
        Grant(zone.GetOfferType(), zone.GetOfferAmount(), zone.GetBoosterType());
    } else {
        const SingleLevel& row = GetLevelUpPrize();
        Grant(row.OnAchiveOfferType, row.OfferAmount, row.TypeOfBoosterOffer);
    }
    _uiController->HideOfferPanel();
    if (_useWheel) _uiController->RequestRewardedSpin();
    // Counted after the grant, which reads its row through the same index. A wheel prize moves the
    // index on as well, whichever zone it came from.
    CountPrize();
}

void LevelUpController::Grant(OfferType type, float amount, BoosterType boosterType) {
    switch (type) {
        case OfferType::Length: return RewardManager::Require().IncreaseLength(amount);
        case OfferType::Capacity: return RewardManager::Require().IncreaseCapacity(amount);
        case OfferType::Speed: return RewardManager::Require().IncreaseSpeed(amount);
        case OfferType::Booster: return ActivateBooster(boosterType);
        case OfferType::Money: return RewardManager::Require().GetCoins(amount);
        case OfferType::Eggs: return MetaGameManager::Current->AddEgg(SaturatingInt(amount));
        case OfferType::Skin: return GrantSelectedSkin();
    }
}

// Only the wheel ever selects a skin.
void LevelUpController::GrantSelectedSkin() {
    if (!_useWheel || !_selectedSkin) return;
    _customizationsData->BuySkin(_selectedSkin->ID);
    _customizationsData->SelectSkin(_selectedSkin->ID);
    CustomizationManager::Require().EquipCustomization(_selectedSkin);
}

void LevelUpController::SetPricesList() {
    using enum WheelPrice;
    // Half of these are eggs, and the two random entries may turn out the same.
    _prizes = {Money, Eggs, Eggs, Eggs, RandomSnakePrize(), RandomSnakePrize()};
    if (HasNotBoughtSkins()) _prizes.push_back(Skin);
    Random::Shuffle(_prizes);
}

void LevelUpController::UpdatePrices() {
    SetPricesList();
    const int count = static_cast<int>(_levelUpPriceZones.size());
    const int first = Random::Below(count);
    // The offset runs from 1 to count - 1, so the second zone always differs from the first. With
    // 8 zones, a first of 6 and an offset of 3 give 9 % 8 = 1. A single zone would leave nothing
    // to draw from.
    const int second = (first + 1 + Random::Below(count - 1)) % count;
    for (int i = 0; i < count; ++i) {
        // Zones beyond the list get the Random kind, and kinds beyond the zones are dropped.
        const WheelPrice kind = i < std::ssize(_prizes) ? _prizes[i] : WheelPrice::Random;
        if (kind == WheelPrice::Skin) _selectedSkin = GetSkinData();
        _levelUpPriceZones[i]->SetupPrice(kind, kind == WheelPrice::Skin ? _selectedSkin : nullptr);
    }
    _selectedWheelPrize = _levelUpPriceZones.at(first);
    _selectedRewardedWheelPrize = _levelUpPriceZones.at(second);
    // This has to follow the loop, which would overwrite both zones. A skin dealt to either of
    // them drops out of this wheel.
    _selectedWheelPrize->SetupPrice(GetLevelUpPrize(), nullptr);
    _selectedRewardedWheelPrize->SetupPrice(GetRewardedLevelUpPrize(), nullptr);
}

void LevelUpController::DoubleThePrizes() {
    for (const Ref<SinglePriceZone> zone : _levelUpPriceZones) zone->DoubleTheOffer();
}

// Compares only the counts, and so relies on the owned list naming each skin of the catalogue at
// most once.
bool LevelUpController::HasNotBoughtSkins() const {
    const CustomizationsData& skins = *_customizationsData;
    return skins.Skins.size() != skins.CustomizationsPersistanceData.OwnedSkins.size();
}

// Takes the first unowned Cash skin in catalogue order, then the first unowned RV one. If there is
// neither, it falls back on the catalogue's second entry, so the catalogue needs at least two.
PrizeSkin LevelUpController::GetSkinData() const {
    for (const auto type : {CustomizationsData::Type::Cash, CustomizationsData::Type::RV}) {
        for (const PrizeSkin& skin : _customizationsData->Skins) {
            if (skin->_type == type && !_customizationsData->HasSkin(skin->ID)) return skin;
        }
    }
    return _customizationsData->Skins.at(1);
}

}  // namespace coil
