#include "economy/chests/ChestRewardPopup.h"

#include "economy/chests/ChestManager.h"
#include "economy/rewards/RewardResultPopup.h"
#include "platform/ui/Graphics.h"
#include "services/AdsManager.h"

namespace coil {
namespace {

// As long as this popup takes to fade.
constexpr float kRewardDelay = 0.1f;

}  // namespace

void ChestRewardPopup::FrameStep() {
    UiPopup::FrameStep();
    if (chest) chestTimer->SetText(chest->GetTimeString());
}

void ChestRewardPopup::TryOpenChest() {
    if (chest->CanOpen()) return;
    AdsManager::Require().ShowRewardedVideo("ChestRewardRV", this, &ChestRewardPopup::OpenChest);
}

void ChestRewardPopup::OpenChest(const RewardPlacement&) {
    Close();
    CallAfter(kRewardDelay, [this] { OpenReward(); });
}

void ChestRewardPopup::OpenReward() {
    // Its widget may have opened it in the meantime.
    if (!World::FindFirst<ChestManager>()->Holds(chest)) return;
    RewardResultPopup::instance->AddPopup();
    RewardResultPopup::instance->Setup(chest);
}

}  // namespace coil
