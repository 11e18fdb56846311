/*
 * Owns the chest list and its saved form. Wake restores the list and takes off the time spent
 * away; after that each frame takes off its own. Gaining or consuming a chest changes the list
 * first, then saves, then raises OnGetChest, so listeners find the new list.
 */
#include "economy/chests/ChestManager.h"

#include "economy/UnreadableRecord.h"
#include "economy/rewards/ExtraCashData.h"
#include "platform/core/Device.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace coil {
namespace {

constexpr float kAndroidWaitSeconds = 120;
constexpr float kWaitSeconds = 60;

}  // namespace

void ChestManager::Wake() {
    if (inventoryString.Get().empty()) return SaveChestInventory();
    try {
        Load();
    } catch (const Error& failure) {
        // Goes before the save, which writes to the same key. A failed FromJson has left the list
        // empty, so the save starts a new one.
        SetRecordAside(ChestInventory::kKey, failure);
        SaveChestInventory();
    }
}

void ChestManager::Load() {
    chestInventory = ChestInventory::FromJson(inventoryString.Get());
    // Whatever was stored, no chest waits longer than a new one can.
    for (const auto& chest : chestInventory.chests) chest->time = std::min(chest->time, kAndroidWaitSeconds);
    // A chest saved with 90 seconds and left for 100 comes back at -10, ready to open.
    const std::int64_t elapsed =
        Calendar::NowSeconds() - chestInventory.lastTimeSaved.ToSeconds().value_or(0);
    // A clock that was set back counts as no time at all.
    if (elapsed > 0) CountDown(static_cast<float>(elapsed));
}

void ChestManager::FrameStep() {
    CountDown(Time::Delta());
}

void ChestManager::CountDown(float seconds) {
    for (const auto& chest : chestInventory.chests) chest->time -= seconds;
}

void ChestManager::AcquireChest() {
    const Chest chest{Device::Kind() == DeviceKind::Android ? kAndroidWaitSeconds : kWaitSeconds};
    chestInventory.chests.push_back(std::make_shared<Chest>(chest));
    SaveChestInventory();
    OnGetChest.Raise();
}

bool ChestManager::Holds(const std::shared_ptr<Chest>& chest) const {
    return std::ranges::count(chestInventory.chests, chest) > 0;
}

ChestReward ChestManager::GetCurrentReward(std::shared_ptr<Chest> chest) {
    ConsumeChest(std::move(chest));
    // A negative stored count would turn into a huge unsigned number in the modulo below. With 8
    // rewards, a count of 9 picks index 1 and stores 10.
    const int opened = std::max(currentReward.Get(), 0);
    currentReward.Set(SaturatingAdd(opened, 1));
    ChestReward& reward = chestRewards[opened % chestRewards.size()];
    if (reward.rewardType == ChestReward::RewardType::CASH) reward.amount = data->GetCurrentQuantity();
    return reward;
}

void ChestManager::ConsumeChest(std::shared_ptr<Chest> chest) {
    std::erase(chestInventory.chests, chest);
    SaveChestInventory();
    OnGetChest.Raise();
}

void ChestManager::SaveChestInventory() {
    // The stamp must belong to the times beside it, as Load takes off the seconds since then.
    chestInventory.lastTimeSaved = Calendar::Now();
    inventoryString.Set(chestInventory.ToJson());
}

}  // namespace coil
