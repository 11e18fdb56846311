/*
 * Success reports the reward before it closes the popup, because AdsManager pays on the close.
 */
#include "services/RewardedVideoPopup.h"

#include "services/AdsManager.h"

namespace coil {

void RewardedVideoPopup::Success() {
    AdsManager::Require().OnReward({"TestPopup", "Coins", 100});
    Close();
}

void RewardedVideoPopup::Close() {
    UiPopup::Close();
    AdsManager::Require().OnAdClose(AdKind::RewardedVideo);
}

}  // namespace coil
