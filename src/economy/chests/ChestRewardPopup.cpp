#include "economy/chests/ChestRewardPopup.h"

#include "economy/chests/ChestManager.h"
#include "economy/rewards/RewardResultPopup.h"
#include "foundation/PopupManager.h"
#include "platform/ui/Graphics.h"
#include "services/AdsManager.h"

namespace coil {
namespace {

// As long as this popup takes to fade.
constexpr float kRewardDelay = 0.1f;

}  // namespace

void ChestRewardPopup::QueueOfferFor(std::shared_ptr<Chest> offered) {
    // Taps can pile up behind a pickup's popup, and a second showing would offer a chest that is gone.
    if (std::ranges::count(PopupManager::instance->popupQueue, Ref<UiPopup>(this)) == 0) AddPopup();
    Setup(std::move(offered));
}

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
    RewardResultPopup::instance->QueueRewardOf(chest);
}

}  // namespace coil
