#pragma once

#include <deque>
#include <map>
#include <memory>

#include "economy/chests/Chest.h"
#include "foundation/UiPopup.h"
#include "platform/ui/Sprite.h"

namespace coil {

class ChestManager;
class Image;
class Text;
struct RewardPlacement;

struct RewardResultConfig {
    std::map<ChestReward::RewardType, Sprite> SpriteDictionary;
};

// Shows what an opened chest holds, and pays it when it is taken.
class RewardResultPopup : public UiPopup {
public:
    static inline Ref<RewardResultPopup> instance;

    void QueueRewardOf(const std::shared_ptr<Chest>& chest);
    // Opens the chest. It goes with one entry in the queue; a second reward waits behind the first.
    void Setup(const std::shared_ptr<Chest>& chest);
    void GetReward();

    // Nothing to do: by the time this popup shows, the chest is open.
    void Setup() {}
    void OpenChest(const RewardPlacement&) {}

    void Show() override;
    void Wake() override;

    std::shared_ptr<RewardResultConfig> config;
    Ref<Image> image;
    Ref<Text> descriptionLabel;
    ChestReward chestReward;

private:
    void PresentFirstReward();

    Ref<coil::ChestManager> ChestManager;
    std::deque<ChestReward> unpaid;
};

}  // namespace coil
