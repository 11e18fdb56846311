/*
 * Fills the popup with one pickup, plays the video for it and pays its reward. Init copies the
 * pickup into _data, TryHandleReward shows the video for that placement, and HandleReward, passed
 * along as the callback, pays and closes. A boost goes to the BoosterManager fetched in Wake,
 * money to CoinManager.
 */
#include "economy/boosters/BoostersPopup.h"

#include "economy/boosters/BoosterCashManager.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/coins/CoinManager.h"
#include "economy/rewards/ExtraCashData.h"
#include "foundation/VibrationManager.h"
#include "platform/ui/Graphics.h"
#include "services/AdsManager.h"
#include "ui/screens/InGameScreen.h"

namespace coil {

using BoosterType = BoosterPickupData::BoosterType;

void BoostersPopup::Wake() {
    instance = this;
    _boosterManager = BoosterManager::Instance();
}

// It leaves the HUD's buttons free, and from the egg board or the skins the snake cannot walk away.
void BoostersPopup::FrameStep() {
    if (!hide && !InGameScreen::IsCurrent()) Close();
    UiPopup::FrameStep();
}

void BoostersPopup::Init(const BoosterPickupData& data) {
    _data = data;
    Title->SetText(data.Title);
    // Only the money text is used as a format string: with a quantity of 250, "Get {}" becomes
    // "Get 250". Braces in the other texts stay as they are.
    Description->SetText(data.boosterType == BoosterType::Money
                             ? fmt::format(fmt::runtime(data.Description), cashData->GetCurrentQuantity())
                             : data.Description);
    Icon->sprite = data.Icon;
    BoosterCashManager::Require().ResetTime();
}

void BoostersPopup::TryHandleReward() {
    AdsManager::Require().ShowRewardedVideo(_data.placementID, this, &BoostersPopup::HandleReward);
}

void BoostersPopup::HandleReward(const RewardPlacement&) {
    VibrationManager::Instance().SmallVibration();
    Pay();
    Close();
}

void BoostersPopup::Pay() {
    switch (_data.boosterType) {
        case BoosterType::Speed: return _boosterManager->SpeedBoost.ActivateBooster();
        case BoosterType::Capacity: return _boosterManager->CapacityBoost.ActivateBooster();
        case BoosterType::Length: return _boosterManager->LenghtBoost.ActivateBooster();
        case BoosterType::Money:
            return CoinManager::Instance().EarnCoinFromSnake(cashData->GetCurrentQuantity());
    }
    // Each case returns, so this is reached by a value that no case names, and HandleReward then
    // does not get to Close.
    throw Error("boosterType is out of range: {}", static_cast<int>(_data.boosterType));
}

}  // namespace coil
