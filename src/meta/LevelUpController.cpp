/*
 * Turns merges into experience and experience into levels. AddEXP stores the new amount at once,
 * while FrameStep lets the shown bar climb after it. When the bar passes the requirement,
 * CheckLevels takes off one requirement and raises the stored level. FinishLevelingUp follows
 * after a short delay and puts up the wheel or a direct offer.
 */
#include "meta/LevelUpController.h"

#include "meta/FortuneWheelArrow.h"
#include "meta/UIController.h"
#include "platform/core/Time.h"
#include "platform/scene/World.h"
#include "platform/storage/Prefs.h"
#include "services/ABTestManager.h"

namespace coil {
namespace {

// Experience comes in shares of the level's requirement. A later merge is worth less the further its
// result lies below the best egg.
constexpr float kFirstMergeShare = 0.35f;
constexpr std::array kShareByDistance{0.15f, 0.12f, 0.08f, 0.05f, 0.03f, 0.02f, 0.01f};
constexpr float kLeastShare = 0.005f;
// The result of the game's very first merge, which counts twice.
constexpr int kFirstResultLevel = 2;

constexpr float kBarsPerSecond = 0.5f;
constexpr float kCelebrationSeconds = 0.7f;

// Play never gets near these. They keep a damaged save from levelling up without end.
constexpr int kHighestLevel = 1'000'000;
constexpr float kMostLevelsOwed = 5;

// With a best egg of 7, a later merge into a 5 lies at distance 2 and gives 0.08 of the
// requirement. A result above the best, or seven or more levels below it, gives the least share.
float ShareOfMerge(int eggNum, int bestEggNum, bool isFirstTime) {
    if (isFirstTime) return bestEggNum == kFirstResultLevel ? 2 * kFirstMergeShare : kFirstMergeShare;
    const int distance = bestEggNum - eggNum;
    return distance >= 0 && distance < std::ssize(kShareByDistance) ? kShareByDistance[distance]
                                                                    : kLeastShare;
}

int StoredLevel() {
    return std::clamp(Prefs::GetInt(LevelUpController::_level), 0, kHighestLevel);
}

}  // namespace

void LevelUpController::Wake() {
    _uiController = Owner().Get<UIController>();
    _fortuneArrow = World::FindFirst<FortuneWheelArrow>();
    const float most = kMostLevelsOwed * RequirementOf(StoredLevel());
    _currentEXPAmount = std::clamp(Prefs::GetFloat(_expAmount), 0.0f, most);
}

void LevelUpController::Start() {
    _shownEXPAmount = _currentEXPAmount;
    CheckLevels();
}

void LevelUpController::FrameStep() {
    if (_shownEXPAmount == _currentEXPAmount || isLevelUped) return;
    if (!ABTestManager::Require().ShowRewardBar()) return;
    // If a level-up leaves the shown amount above what remains, the min brings it down in one
    // step.
    _shownEXPAmount = std::min(_shownEXPAmount + _sliderSpeed * Time::Delta(), _currentEXPAmount);
    _uiController->SetLevelSliderAmount(_shownEXPAmount / _currentEXPRequirment);
    if (_shownEXPAmount > _currentEXPRequirment) CheckLevels();
}

void LevelUpController::AddEXP(int eggNum, int bestEggNum, bool isFirstTime) {
    SetEXP(_currentEXPAmount + _currentEXPRequirment * ShareOfMerge(eggNum, bestEggNum, isFirstTime));
}

void LevelUpController::SetEXP(float amount) {
    _currentEXPAmount = amount;
    Prefs::SetFloat(_expAmount, amount);
}

void LevelUpController::CheckLevels() {
    // In the call from Start the requirement is still zero, so that call cannot level up. It only
    // loads the stored level and its requirement.
    isLevelUped = _currentEXPRequirment != 0 && _currentEXPAmount >= _currentEXPRequirment;
    if (isLevelUped) {
        // One level is taken per call and the rest carries over: 130 against a requirement of 100
        // leaves 30 for the next level.
        SetEXP(_currentEXPAmount - _currentEXPRequirment);
        Prefs::SetInt(_level, StoredLevel() + 1);
    }
    _currentLevel = StoredLevel();
    _currentEXPRequirment = RequirementOf(_currentLevel);
    if (!isLevelUped) return ShowLevel();
    _uiController->LevelUp(_currentLevel + 1);
    // isLevelUped stays set until this runs, which holds the bar still.
    CallAfter(kCelebrationSeconds, [this] { FinishLevelingUp(); });
}

void LevelUpController::FinishLevelingUp() {
    isLevelUped = false;
    ShowLevel();
    if (_useWheel) {
        _uiController->ShowWheel();
        UpdatePrices();
    } else {
        const SingleLevel& prize = GetLevelUpPrize();
        _uiController->ShowOffer(prize.OnAchiveOfferType, prize.OfferAmount, prize.TypeOfBoosterOffer,
                                 prize.TimeOfBooster, nullptr);
    }
}

void LevelUpController::ShowLevel() {
    // Scaled by the requirement, so an empty bar takes two seconds to fill at any level.
    _sliderSpeed = _currentEXPRequirment * kBarsPerSecond;
    _uiController->SetLevelSliderAmount(_currentEXPAmount / _currentEXPRequirment);
    // The stored level counts from zero, the shown one from one.
    _uiController->SetLevelNumber(_currentLevel + 1);
}

// Past the plan, the last row's requirement grows by itself with each level. With ten rows, the
// last asking for 500, levels 9 and 10 both need 500 and level 11 needs 1000. The plan must have
// at least one row.
float LevelUpController::RequirementOf(int level) const {
    const int beyondPlan = level - static_cast<int>(_levelUps.size());
    if (beyondPlan < 0) return _levelUps[level].RequiredEXP;
    return _levelUps.back().RequiredEXP * static_cast<float>(beyondPlan + 1);
}

}  // namespace coil
