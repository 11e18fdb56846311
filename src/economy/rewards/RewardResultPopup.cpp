/*
 * Shows the rewards of opened chests one after another and pays each when it is taken. Setup draws
 * a chest's reward into the `unpaid` queue, PresentFirstReward copies the front into `chestReward`
 * and fills in the label and picture, and GetReward removes, pays and closes. Describe and Pay
 * each switch over the reward types, so a new type needs a case in both and a sprite in the
 * config.
 */
#include "economy/rewards/RewardResultPopup.h"

#include "economy/chests/ChestManager.h"
#include "economy/coins/CoinManager.h"
#include "economy/rewards/RewardManager.h"
#include "platform/ui/Graphics.h"

namespace coil {
namespace {

using enum ChestReward::RewardType;

// Never returns, which lets Describe end on this call without a value.
[[noreturn]] void FailUnknown(const ChestReward& reward) {
    throw Error("rewardType is out of range: {}", static_cast<int>(reward.rewardType));
}

std::string Describe(const ChestReward& reward) {
    switch (reward.rewardType) {
        case CASH: return fmt::format("{0}$", reward.amount);
        case EGG: return fmt::format("{0} EGGS", reward.amount);
        case INCREASE_SPEED: return fmt::format("{0}% 速度", reward.amount);
        case INCREASE_LENGTH: return fmt::format("{0}% 长度", reward.amount);
        case INCREASE_CAPACITY: return fmt::format("{0}% 容量", reward.amount);
        case SPEED_BOOST: return "速度提升，持续30秒";
        case CAPACITY_BOOST:
        case LENGTH_BOOST: return "";
    }
    FailUnknown(reward);
}

void Pay(const ChestReward& reward) {
    switch (reward.rewardType) {
        case CASH: return CoinManager::Instance().EarnCoinFromSnake(reward.amount);
        case EGG: return RewardManager::AddEggs(reward.amount);
        case INCREASE_SPEED: return RewardManager::Require().IncreaseSpeed(reward.amount);
        case INCREASE_LENGTH: return RewardManager::Require().IncreaseLength(reward.amount);
        case INCREASE_CAPACITY: return RewardManager::Require().IncreaseCapacity(reward.amount);
        case SPEED_BOOST: return RewardManager::Require().ActivateSpeedBoost();
        case CAPACITY_BOOST: return RewardManager::Require().ActivateCapacityBoost();
        case LENGTH_BOOST: return RewardManager::Require().ActivateLengthBoost();
    }
    FailUnknown(reward);
}

}  // namespace

void RewardResultPopup::Wake() {
    instance = this;
    // The member has the same name as its type, hence the qualified name.
    ChestManager = World::FindFirst<coil::ChestManager>();
}

void RewardResultPopup::QueueRewardOf(const std::shared_ptr<Chest>& chest) {
    AddPopup();
    Setup(chest);
}

void RewardResultPopup::Setup(const std::shared_ptr<Chest>& chest) {
    unpaid.push_back(ChestManager->GetCurrentReward(chest));
    // Setting up a second chest while the first is on show just presents the first again, because
    // the front has not moved.
    PresentFirstReward();
}

void RewardResultPopup::Show() {
    PresentFirstReward();
    UiPopup::Show();
}

void RewardResultPopup::PresentFirstReward() {
    if (unpaid.empty()) return;
    chestReward = unpaid.front();
    descriptionLabel->SetText(Describe(chestReward));
    // `at` throws when the config has no sprite for the type.
    image->sprite = config->SpriteDictionary.at(chestReward.rewardType);
}

void RewardResultPopup::GetReward() {
    // A second tap on a popup that is already hidden must not pay the reward queued next.
    if (hide) return;
    if (!unpaid.empty()) {
        unpaid.pop_front();
        // Names are looked up by enum value, so their order has to follow the enum's.
        Log::Info("{}", ChestReward::kTypeNames.at(static_cast<size_t>(chestReward.rewardType)));
        Pay(chestReward);
    }
    Close();
}

}  // namespace coil
