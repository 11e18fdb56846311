#pragma once

#include <functional>
#include <vector>

#include "meta/SinglePriceZone.h"

namespace coil {

class Animator;
class BestEggRewardedButton;
class Button;
class FortuneWheelArrow;
class LevelUpController;
class MetaScreen;
class Slider;
struct RewardPlacement;

// The interface of the egg board: its counters, level bar, panels and prize wheel.
class UIController : public Component {
public:
    void OpenMetaGameUI();
    void CloseMetaGameUI();
    // Also decides what the spawn button does.
    virtual void UpdateEggsAmount(int num);

    void LevelUp(int levelNum);
    virtual void SetLevelNumber() { SetLevelNumber(LevelNumber); }
    virtual void SetLevelNumber(int num);
    void SetLevelSliderAmount(float amount);

    void ShowOffer(OfferType type, float rewardAmount, BoosterType boosterType, float boosterTime,
                   const PrizeSkin& skin);
    void HideOfferPanel();
    bool IsShownOffer() const { return _isShownOffer; }

    void ShowOfflineMetaIncome(int moneyAmount, std::function<void()> action);
    void HideMetaIncomeUI();

    void ShowWheel();
    void SpinWheel();
    // After each accepted prize: offers the spin for a video, or ends the round.
    void RequestRewardedSpin();
    void OnRewardedButtonClick();
    void OnBestRewardedVideoShown(const RewardPlacement&) { SpinWheel(); }
    void HideWheel();
    void MakeArrowSkip();
    void EnableStarsImages(bool state);
    bool IsShownWheel() const { return _isShownWheel; }
    bool IsSpinning() const { return _isSpinning || _spinSpeed > 0; }

    void ShowTutorialFirstPart() { TriggerTutorial("ShowFirst"); }
    void HideTutorialFirstPart() { TriggerTutorial("HideFirst"); }
    void ShowTutorialSecondPart() { TriggerTutorial("ShowSecond"); }
    void HideTutorialSecondPart() { TriggerTutorial("HideSecond"); }
    void ShowTutorialThirdPart() { TriggerTutorial("ShowThird"); }
    void HideTutorialThirdPart() { TriggerTutorial("HideThird"); }

    void Wake() override;
    void FrameStep() override;

    Ref<Object> MetaGameUI;
    Ref<Object> TransitionUI;
    Ref<Animator> _tutorialAnimator;

    Ref<Object> HasEggsImage, MetaHasEggsImage;
    Ref<Text> EggsAmountTextInMainGame, EggsAmountTextInMetaGame;
    Ref<Button> MetaEggSpawnButon;
    // Shown on the spawn button when no egg is left.
    Ref<Object> RewardedMoreEggsButton;

    Ref<Animator> LevelUpSliderAnimator;
    Ref<Slider> LevelUpSlider;
    Ref<Text> LevelText, GoalLevelText;
    int LevelNumber = 0;

    Ref<Animator> _offerAnimator;
    Ref<Image> _offerImage;
    Ref<Text> _offerText;
    Ref<Button> _offerAcceptButton;
    Sprite _lengthOfferSprite, _capacityOfferSprite, _speedOfferSprite;
    Sprite _boosterOfferSprite, _moneyOfferSprite, _eggsOfferSprite;

    Ref<Animator> OfflineMetaIncomeAnimator;
    Ref<Text> OfflineMetaIncomeText;
    Ref<Button> OfflineMetaInvomeGetButton;

    Ref<Animator> LuckWheelAnimator, LuckWheelArrowAnimator;
    Ref<Text> SpinButtonText, SpinButtonForRvText, WheelPanelHeader;
    Ref<Button> SpinWheelButton, NoSpinButton;
    Ref<Object> WheelPart;
    Ref<FortuneWheelArrow> WheelArrow;
    // In degrees a frame, every frame.
    float WheelSpeedLost = 1;
    std::vector<Ref<Image>> _starsImages;
    Ref<Image> _fortuneWheelImage;
    Sprite _goodFortuneWheelImage, _badFortuneWheelImage;

protected:
    // Shows the count and lets the spawn button place eggs; with none, the button is left unbound.
    void ShowEggCount(int num);

private:
    void TriggerTutorial(std::string_view trigger);
    void SetOffer(std::string_view text, const Sprite& icon);
    bool IsWaitingForSpin() const { return _isShownWheel && !IsSpinning() && !_isShownOffer; }
    void PrepareSpin(bool forVideo);
    void TurnWheel();
    void FinishSpin();
    void LeaveWheel();

    Ref<MetaScreen> _metaScreen;
    Ref<LevelUpController> _levelUpController;
    Ref<BestEggRewardedButton> _bestEggRewardedButton;
    Ref<Animator> _metaGameUIAnimator;
    float _spinSpeed = 0;
    bool _isSpinning = false;
    // The spin for a video is still to come.
    bool _hasRewardedSpin = false;
    bool _isShownWheel = false;
    bool _isShownOffer = false;
};

// A plainer layout, without the next level's number and the video for more eggs.
class AltUIController : public UIController {
public:
    void UpdateEggsAmount(int num) override { ShowEggCount(num); }
    void SetLevelNumber() override { SetLevelNumber(LevelNumber); }
    void SetLevelNumber(int num) override;
};

}  // namespace coil
