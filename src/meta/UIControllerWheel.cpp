/*
 * Runs the prize wheel as a round of up to two spins, a plain one and then one for a video.
 * SpinWheel sets a starting speed, FrameStep wears it down, and FinishSpin shows the offer of the
 * zone that the arrow selects. RequestRewardedSpin then sets up the second spin or closes the
 * round. _spinSpeed and _isSpinning together tell how far a spin has come, and _hasRewardedSpin
 * tells which of the two it is.
 */
#include "meta/BestEggRewardedButton.h"
#include "meta/FortuneWheelArrow.h"
#include "meta/LevelUpController.h"
#include "meta/MetaGameManager.h"
#include "meta/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "services/AdsManager.h"

namespace coil {
namespace {

// How fast the pointer's tick plays.
constexpr float kSlowestTick = 1;
constexpr float kRestingTick = 0.5f;

}  // namespace

void UIController::ShowWheel() {
    // A new round replaces one that is still under way.
    HideOfferPanel();
    // Both are reset, because _isSpinning with no speed left would make the next FrameStep show a
    // prize for the replaced spin.
    _spinSpeed = 0;
    _isSpinning = false;

    PrepareSpin(false);
    SpinWheelButton->onClick.Register(this, &UIController::SpinWheel);
    LuckWheelAnimator->SetTrigger("Show");
    _metaGameUIAnimator->SetTrigger("Hide");
    _bestEggRewardedButton->HideRewardedButton();
}

void UIController::RequestRewardedSpin() {
    if (!_hasRewardedSpin) return LeaveWheel();
    PrepareSpin(true);
    SpinWheelButton->onClick.Register(this, &UIController::OnRewardedButtonClick);
    LuckWheelAnimator->SetTrigger("ShowRewardedSpin");
}

void UIController::PrepareSpin(bool forVideo) {
    // True through the plain spin and false through the one for a video. SpinWheel picks the force
    // by it, and RequestRewardedSpin ends the round once it is false.
    _hasRewardedSpin = !forVideo;
    _isShownWheel = true;
    WheelPart->SetLocalRotation(kNoRotation);
    _fortuneWheelImage->sprite = forVideo ? _goodFortuneWheelImage : _badFortuneWheelImage;
    EnableStarsImages(forVideo);
    WheelPanelHeader->SetText(forVideo ? "再来一次!（12.5%）" : "幸运转盘（12.5%）");
    SpinButtonText->Owner().SetActive(!forVideo);
    SpinButtonForRvText->Owner().SetActive(forVideo);
    // The callers bind their own handler after this, so the two spins never share a click.
    SpinWheelButton->onClick.Clear();
}

void UIController::OnRewardedButtonClick() {
    if (!IsWaitingForSpin()) return;
    AdsManager::Require().ShowRewardedVideo("EXTRA_SPIN_RV", this, &UIController::OnBestRewardedVideoShown);
}

void UIController::SpinWheel() {
    // Also checked after a video, since the round may have changed while it was playing.
    if (!IsWaitingForSpin()) return;
    _spinSpeed = _hasRewardedSpin ? _levelUpController->GetWheelPrizeForce()
                                  : _levelUpController->GetRewardedWheelPrizeForce();
    LuckWheelAnimator->SetTrigger("StartSpin");
}

void UIController::FrameStep() {
    if (_spinSpeed > 0) {
        TurnWheel();
    } else if (_isSpinning) {
        FinishSpin();
    }
}

// By the frame and not by the second, so that a spin ends on the same spot at any frame rate.
void UIController::TurnWheel() {
    _isSpinning = true;
    WheelPart->SetLocalRotation(glm::normalize(WheelPart->LocalRotation() * FromEuler({0, 0, -_spinSpeed})));
    // From a speed of 3 with a loss of 1, the wheel turns 3, 2 and 1 degrees in three frames, and
    // the fourth frame finishes the spin.
    _spinSpeed -= WheelSpeedLost;
    LuckWheelArrowAnimator->Set("RotationSpeed", std::max(_spinSpeed, kSlowestTick));
}

void UIController::FinishSpin() {
    _isSpinning = false;
    const SinglePriceZone& zone = *WheelArrow->GetSelectedPrice();
    ShowOffer(zone.GetOfferType(), zone.GetOfferAmount(), zone.GetBoosterType(), zone.GetBoosterTime(),
              zone.GetSkinData());
    LuckWheelArrowAnimator->Set("RotationSpeed", kRestingTick);
    // _isShownWheel stays set, so the round is still open behind the offer.
    LuckWheelAnimator->SetTrigger("Hide");
}

void UIController::MakeArrowSkip() {
    if (_isSpinning) LuckWheelArrowAnimator->SetTrigger("Skip");
}

void UIController::HideWheel() {
    if (IsSpinning()) return;
    LuckWheelAnimator->SetTrigger("Hide");
    LeaveWheel();
}

void UIController::LeaveWheel() {
    _isShownWheel = false;
    // The level-up may have come just after the player left the board.
    if (MetaGameManager::Current->IsMetaActive()) _metaGameUIAnimator->SetTrigger("Show");
}

void UIController::EnableStarsImages(bool state) {
    for (const Ref<Image> star : _starsImages) star->Owner().SetActive(state);
}

}  // namespace coil
