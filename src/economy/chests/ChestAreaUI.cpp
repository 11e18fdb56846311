/*
 * Binds the inventory's chests to the HUD widgets by position, at the start and after each
 * OnGetChest. A widget shares its chest with the manager, so its timer follows the countdown
 * without further notice. OpenChest leads to the result popup or to the video offer, depending on
 * CanOpen.
 */
#include "economy/chests/ChestAreaUI.h"

#include "economy/chests/ChestManager.h"
#include "economy/chests/ChestRewardPopup.h"
#include "economy/rewards/RewardResultPopup.h"
#include "platform/scene/World.h"
#include "platform/ui/Graphics.h"

namespace coil {

void ChestWidgetUI::Setup(std::shared_ptr<Chest> shown) {
    chest = std::move(shown);
    Owner().SetActive(true);
    // Draws at once, so a reused widget does not show the last chest's time for a frame.
    FrameStep();
}

void ChestWidgetUI::FrameStep() {
    if (!chest) return;
    timer->SetText(chest->GetTimeString());
    readyChest->SetActive(chest->CanOpen());
    chestInProgress->SetActive(!chest->CanOpen());
}

void ChestWidgetUI::OpenChest() {
    if (chest->CanOpen()) {
        RewardResultPopup::instance->QueueRewardOf(chest);
    } else {
        ChestRewardPopup::instance->QueueOfferFor(chest);
    }
}

void ChestAreaUI::Wake() {
    _chestManager = World::FindFirst<ChestManager>();
    _chestManager->OnGetChest.Register(this, &ChestAreaUI::Setup);
}

void ChestAreaUI::Setup() {
    const auto& chests = _chestManager->chestInventory.chests;
    for (size_t i = 0; i < chestWidgets.size(); ++i) {
        if (i < chests.size()) {
            chestWidgets[i]->Setup(chests[i]);
        } else {
            chestWidgets[i]->Owner().SetActive(false);
        }
    }
}

}  // namespace coil
