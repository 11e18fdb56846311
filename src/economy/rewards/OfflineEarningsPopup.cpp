/*
 * Queues the offers for time away and pays the one on show, once for a plain tap or doubled after
 * a video. The front of the queue is copied into `quantity`, which is what both payments use, and
 * closing the popup drops that front entry.
 */
#include "economy/rewards/OfflineEarningsPopup.h"

#include "economy/coins/CoinManager.h"
#include "foundation/PopupManager.h"
#include "platform/core/Device.h"
#include "platform/ui/Graphics.h"
#include "services/AdsManager.h"

namespace coil {

void OfflineEarningsPopup::Setup(int money) {
    offers.push_back(money);
    // In the editor the popup has closed by the time its video pays, and `quantity` is still owed.
    if (!PopupManager::instance->currentPopup) PresentFirstOffer();
}

void OfflineEarningsPopup::Show() {
    PresentFirstOffer();
    UiPopup::Show();
}

void OfflineEarningsPopup::PresentFirstOffer() {
    if (offers.empty()) return;
    quantity = offers.front();
    moneyText->SetText(fmt::format("+{}", quantity));
}

void OfflineEarningsPopup::Close() {
    // Closing a popup that is already hidden must not drop the offer waiting behind.
    if (!hide && !offers.empty()) offers.pop_front();
    UiPopup::Close();
}

void OfflineEarningsPopup::Get() {
    CoinManager::Instance().EarnCoinFromSnake(quantity);
    Close();
}

void OfflineEarningsPopup::TryToGet2x() {
    AdsManager& ads = AdsManager::Require();
    if (!ads.CanShowRV()) return;
    ads.ShowRewardedVideo("Offline_Earnings", this, &OfflineEarningsPopup::Get2x);
    if (Device::InEditor()) Close();
}

void OfflineEarningsPopup::Get2x(const RewardPlacement&) {
    // Saturates, so doubling a huge offer cannot overflow into a negative payment.
    CoinManager::Instance().EarnCoinFromSnake(SaturatingMultiply(quantity, 2));
    Close();
}

}  // namespace coil
