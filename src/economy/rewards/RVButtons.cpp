/*
 * Runs the buttons that trade a rewarded video for coins. The base class swaps the two icons by
 * whether a video can be shown and starts the video under the button's placement; the reward
 * callback then lands in the subclass, which decides the sum.
 */
#include "economy/rewards/RVButtons.h"

#include "economy/coins/CoinManager.h"
#include "economy/rewards/ExtraCashData.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"
#include "services/AdsManager.h"

namespace coil {
namespace {

constexpr int kUpgradeButtonCoins = 100;
// Any depth in front of the camera leads back to the same screen point.
constexpr float kButtonDepth = 10;

}  // namespace

void BaseRVButton::Wake() {
    _adsManager = AdsManager::Require();
}

void BaseRVButton::FrameStep() {
    // Until the ads are ready, both icons stay as they were.
    if (!_adsManager->Ready()) return;
    const bool available = _adsManager->CanShowRV();
    watchAdIcon->SetActive(available);
    loadingAdIcon->SetActive(!available);
}

void BaseRVButton::ShowVR() {
    _adsManager->ShowRewardedVideo(PlacementID, this, &BaseRVButton::OnReward);
}

void ExtraCashRVButton::OnInit() {
    _quantity = Data->GetCurrentQuantity();
    QuantityText->SetText(fmt::format("+{}", _quantity));
}

void ExtraCashRVButton::OnReward(const RewardPlacement&) {
    Log::Info("onReward");
    // Pays the amount read when the button appeared, so it matches the label even if the level has
    // changed since.
    CoinManager::Instance().EarnCoinFromSnake(_quantity);
}

void UpgradeRVButton::OnReward(const RewardPlacement&) {
    const Vec3 start = Camera::Main()->ScreenToWorld({Canvas::ScreenPointOf(Owner()), kButtonDepth});
    CoinManager::Instance().EarnCoinFromPosition(kUpgradeButtonCoins, start, true);
}

}  // namespace coil
