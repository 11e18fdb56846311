#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "meta/SinglePriceZone.h"

namespace coil {

class CustomizationsData;
class FortuneWheelArrow;
class UIController;

// Experience from merges, the meta levels that it fills, and the prize for each.
class LevelUpController : public Component {
public:
    static constexpr std::string_view _expAmount = "expAmount";
    static constexpr std::string_view _level = "level";
    static constexpr std::string_view _levelUpPrize = "levelUpPrize";

    // A level is reached when the bar has caught up, not here.
    void AddEXP(int eggNum, int bestEggNum, bool isFirstTime);
    void CheckLevels();
    void FinishLevelingUp();

    // Accepts the prize on offer.
    void GetUpgrade();
    const SingleLevel& GetLevelUpPrize() const;
    const SingleLevel& GetRewardedLevelUpPrize() const;
    void CountPrize();

    // Fills the wheel's zones. Two carry the next rows of the plan, and the two spins stop on those.
    void UpdatePrices();
    void SetPricesList();
    float GetWheelPrizeForce() const { return _selectedWheelPrize->GetWheelSpinSpeed(); }
    float GetRewardedWheelPrizeForce() const { return _selectedRewardedWheelPrize->GetWheelSpinSpeed(); }
    void EnableWheel(bool state) { _useWheel = state; }
    bool HasNotBoughtSkins() const;
    PrizeSkin GetSkinData() const;

    // For tools and testing.
    float GetLevelUpOfferAmount() const { return GetLevelUpPrize().OfferAmount; }
    float GetLevelUpBoosterTime() const { return GetLevelUpPrize().TimeOfBooster; }
    BoosterType GetLevelUpBoosterType() const { return GetLevelUpPrize().TypeOfBoosterOffer; }
    OfferType GetLevelUpOfferType() const { return GetLevelUpPrize().OnAchiveOfferType; }
    void DoubleThePrizes();
    void MakeLevelUp() { SetEXP(_currentEXPRequirment + 1); }

    void Wake() override;
    void Start() override;
    void FrameStep() override;

    // The plan is played once, and then its last `_lastLevelsAmount` rows go round.
    std::vector<SingleLevel> _levelUps;
    int _lastLevelsAmount = 10;
    // At least two.
    std::vector<Ref<SinglePriceZone>> _levelUpPriceZones;
    std::shared_ptr<CustomizationsData> _customizationsData;

private:
    void SetEXP(float amount);
    float RequirementOf(int level) const;
    void ShowLevel();
    int WrapPrizeIndex(int index) const;
    void Grant(OfferType type, float amount, BoosterType boosterType);
    void GrantSelectedSkin();

    std::vector<WheelPrice> _prizes;
    Ref<UIController> _uiController;
    Ref<FortuneWheelArrow> _fortuneArrow;
    PrizeSkin _selectedSkin;
    Ref<SinglePriceZone> _selectedWheelPrize;
    Ref<SinglePriceZone> _selectedRewardedWheelPrize;
    float _currentEXPAmount = 0;
    float _shownEXPAmount = 0;
    float _currentEXPRequirment = 0;
    float _sliderSpeed = 0.5f;
    int _currentLevel = 0;
    bool isLevelUped = false;
    bool _useWheel = true;
};

}  // namespace coil
