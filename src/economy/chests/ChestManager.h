#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/chests/ChestInventory.h"
#include "platform/core/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/storage/PrefValue.h"

namespace coil {

struct ExtraCashData;

// Keeps the chests and counts them down. Each one that is opened takes the next reward of a fixed cycle.
class ChestManager : public Component {
public:
    void AcquireChest();
    bool Holds(const std::shared_ptr<Chest>& chest) const;
    // Consumes the chest.
    ChestReward GetCurrentReward(std::shared_ptr<Chest> chest);
    void ConsumeChest(std::shared_ptr<Chest> chest);
    void SaveChestInventory();

    void Wake() override;
    void FrameStep() override;
    void OnFocus(bool) override { SaveChestInventory(); }
    void OnPause(bool) override { SaveChestInventory(); }
    void OnQuit() override { SaveChestInventory(); }

    ChestInventory chestInventory;
    // Raised after a chest has come or gone.
    SceneEvent<> OnGetChest;
    // At least one.
    std::vector<ChestReward> chestRewards;
    std::shared_ptr<ExtraCashData> data;

private:
    void Load();
    void CountDown(float seconds);

    PrefValue<std::string> inventoryString{ChestInventory::kKey};
    PrefValue<int> currentReward{"CURRENT_REWARD_INDEX"};
};

}  // namespace coil
