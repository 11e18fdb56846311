#include "economy/rewards/OfflineEarnings.h"

#include "economy/rewards/OfflineEarningsPopup.h"
#include "economy/upgrades/UpgradeConfigData.h"
#include "platform/core/Calendar.h"
#include "platform/core/ParseNumber.h"
#include "platform/services/Services.h"
#include "services/ABTestManager.h"

namespace coil {
namespace {

constexpr int kShortestAbsence = 600;
// At most so much play is paid as time away when the game ends without a word.
constexpr std::int64_t kSecondsBetweenSaves = 30;
constexpr int kSmallestOffer = 10;
// The cheapest upgrade never counts for more than this.
constexpr int kCheapestPriceCap = 9999;

// 0 when the text is not a whole number.
int SecondsSince(std::string_view savedTime) {
    const auto then = ParseNumber<std::int64_t>(savedTime);
    if (!then) return 0;
    return SaturatingInt(static_cast<double>(Calendar::NowSeconds()) - static_cast<double>(*then));
}

// Halfway between the cheapest and the dearest next upgrade. One at its last level counts as -1.
float TypicalPrice() {
    int low = kCheapestPriceCap;
    int high = 0;
    for (const auto& option : ABTestManager::Require().GetUpgradeOptions()) {
        low = std::min(low, option->GetPrice());
        high = std::max(high, option->GetPrice());
    }
    return SaturatingAdd(low, high) * 0.5f;
}

}  // namespace

void OfflineEarnings::Start() {
    Services::GetPublisher().onReady.Register(this, &OfflineEarnings::CheckForOfflineEarnings);
}

// Either way round, so that a clock that is set back is soon caught up with.
void OfflineEarnings::FrameStep() {
    if (isPlayerHere && std::abs(Calendar::NowSeconds() - savedAt) >= kSecondsBetweenSaves) SaveState();
}

void OfflineEarnings::OnFocus(bool focused) {
    if (focused) {
        CheckForOfflineEarnings();
    } else {
        SaveState();
        isPlayerHere = false;
    }
}

void OfflineEarnings::CheckForOfflineEarnings() {
    const int secondsAway = SecondsSince(dateInSeconds.Get());
    if (secondsAway > kShortestAbsence) Offer(secondsAway);
    SaveState();
    isPlayerHere = true;
}

void OfflineEarnings::Offer(int secondsAway) {
    moneyReward = TypicalPrice();
    OfflineEarningsPopup& popup = *OfflineEarningsPopup::instance;
    popup.AddPopup();
    popup.Setup(std::max(CalculateReward(secondsAway), kSmallestOffer));
}

void OfflineEarnings::SaveState() {
    savedAt = Calendar::NowSeconds();
    dateInSeconds.Set(std::to_string(savedAt));
}

int OfflineEarnings::CalculateReward(int currentSeconds) const {
    return SaturatingInt(moneyReward * Clamp01(currentSeconds / maxSeconds));
}

}  // namespace coil
