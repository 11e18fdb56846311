/*
 * Turns egg counts, levels and prizes into texts, sprites, button handlers and animator triggers.
 * Wake looks up the neighbouring components first, and the other methods rely on those references.
 * The spawn button is bound anew on each egg count, while a level-up stores its number and shows
 * it after a delay. An offer keeps _isShownOffer set until its panel is hidden, and the wheel
 * checks that flag before it allows a spin.
 */
#include "meta/UIController.h"

#include "economy/skins/CustomizationsData.h"
#include "foundation/VibrationManager.h"
#include "meta/BestEggRewardedButton.h"
#include "meta/LevelUpController.h"
#include "meta/MetaGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "services/ABTestManager.h"
#include "ui/screens/MetaScreen.h"

namespace coil {
namespace {

constexpr float kLevelNumberDelay = 1;

std::string_view BoosterName(BoosterType type) {
    switch (type) {
        case BoosterType::Length: return "Length";
        case BoosterType::Capacity: return "Capacity";
        case BoosterType::Speed: return "速度";
    }
    // A value outside the enum gets an empty name.
    return {};
}

}  // namespace

// The level-up controller has to be found before the accept button is bound, since its pointer is
// handed over there. NoSpinButton and the accept button are bound once here, unlike the spawn and
// spin buttons, whose handlers change.
void UIController::Wake() {
    _metaGameUIAnimator = MetaGameUI->Get<Animator>();
    _metaScreen = World::FindFirst<MetaScreen>();
    _levelUpController = Owner().Get<LevelUpController>();
    _bestEggRewardedButton = Owner().Get<BestEggRewardedButton>();
    MetaGameUI->SetActive(true);
    TransitionUI->SetActive(true);
    _metaGameUIAnimator->SetTrigger("Hide");
    NoSpinButton->onClick.Register(this, &UIController::HideWheel);
    _offerAcceptButton->onClick.Register(_levelUpController.Get(), &LevelUpController::GetUpgrade);
}

void UIController::OpenMetaGameUI() {
    _metaGameUIAnimator->SetTrigger("Show");
    LevelUpSlider->Owner().SetActive(ABTestManager::Require().ShowRewardBar());
}

void UIController::CloseMetaGameUI() {
    _metaGameUIAnimator->SetTrigger("Hide");
}

// ShowEggCount clears the button's handlers, so TryGetFreeEggs has to be registered after it. With
// 3 eggs a click calls SpawnEgg; with 0 the same button calls TryGetFreeEggs.
void UIController::UpdateEggsAmount(int num) {
    ShowEggCount(num);
    RewardedMoreEggsButton->SetActive(num <= 0);
    if (num <= 0) MetaEggSpawnButon->onClick.Register(_metaScreen.Get(), &MetaScreen::TryGetFreeEggs);
}

void UIController::ShowEggCount(int num) {
    HasEggsImage->SetActive(num > 0);
    MetaHasEggsImage->SetActive(num > 0);
    // Register adds to the handlers already there, so without this a click after two updates would
    // call SpawnEgg twice.
    MetaEggSpawnButon->onClick.Clear();
    if (num <= 0) return;
    EggsAmountTextInMainGame->SetText(std::to_string(num));
    EggsAmountTextInMetaGame->SetText(std::to_string(num));
    MetaEggSpawnButon->onClick.Register(MetaGameManager::Current.Get(), &MetaGameManager::SpawnEgg);
}

void UIController::LevelUp(int levelNum) {
    LevelUpSliderAnimator->SetTrigger("LevelUP");
    LevelNumber = levelNum;
    // The number is read when the delay is over, so level-ups to 4 and then 5 within one delay
    // both show 5. The call is virtual, which lets the plainer layout write its own text.
    CallAfter(kLevelNumberDelay, [this] { SetLevelNumber(); });
}

void UIController::SetLevelNumber(int num) {
    LevelText->SetText(std::to_string(num));
    GoalLevelText->SetText(std::to_string(num + 1));
}

void AltUIController::SetLevelNumber(int num) {
    LevelText->SetText(std::to_string(num));
}

void UIController::SetLevelSliderAmount(float amount) {
    LevelUpSlider->SetValue(amount);
}

void UIController::ShowOffer(OfferType type, float rewardAmount, BoosterType boosterType, float boosterTime,
                             const PrizeSkin& skin) {
    VibrationManager::Instance().SmallVibration();
    const int count = SaturatingInt(rewardAmount);
    // Percentages keep their fraction, so 12.5 is shown as 12.5%, while money and eggs use the
    // whole number in count.
    const auto extra = [&](std::string_view what) { return fmt::format("额外{}% {}", rewardAmount, what); };
    switch (type) {
        case OfferType::Length: SetOffer(extra("长度"), _lengthOfferSprite); break;
        case OfferType::Capacity: SetOffer(extra("容量"), _capacityOfferSprite); break;
        case OfferType::Speed: SetOffer(extra("速度"), _speedOfferSprite); break;
        case OfferType::Booster:
            SetOffer(fmt::format("+{}% {} 持续{} 秒", rewardAmount, BoosterName(boosterType), boosterTime),
                     _boosterOfferSprite);
            break;
        case OfferType::Money: SetOffer(fmt::format("{}$", count), _moneyOfferSprite); break;
        case OfferType::Eggs: SetOffer(fmt::format("{} 个蛋", count), _eggsOfferSprite); break;
        // Without skin data the image gets an empty sprite.
        case OfferType::Skin: SetOffer("NEW SKIN", skin ? skin->IconWheel : Sprite{}); break;
    }
    _isShownOffer = true;
    _offerAnimator->SetTrigger("Show");
}

void UIController::SetOffer(std::string_view text, const Sprite& icon) {
    _offerText->SetText(text);
    _offerImage->sprite = icon;
}

void UIController::HideOfferPanel() {
    _isShownOffer = false;
    _offerAnimator->SetTrigger("Hide");
}

void UIController::ShowOfflineMetaIncome(int moneyAmount, std::function<void()> action) {
    CallbackList<>& onClick = OfflineMetaInvomeGetButton->onClick;
    // Drops the action of an earlier call, which would otherwise run along with this one.
    onClick.Clear();
    onClick.Register(this, std::move(action));
    onClick.Register(this, &UIController::HideMetaIncomeUI);
    OfflineMetaIncomeText->SetText(fmt::format("{}$", moneyAmount));
    OfflineMetaIncomeAnimator->SetTrigger("Show");
}

void UIController::HideMetaIncomeUI() {
    OfflineMetaIncomeAnimator->SetTrigger("Hide");
}

void UIController::TriggerTutorial(std::string_view trigger) {
    _tutorialAnimator->SetTrigger(trigger);
}

}  // namespace coil
