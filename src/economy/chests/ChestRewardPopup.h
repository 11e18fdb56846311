#pragma once

#include <memory>

#include "foundation/UiPopup.h"

namespace coil {

class Text;
struct Chest;
struct RewardPlacement;

// Offers to open a chest before its time, for a video.
class ChestRewardPopup : public UiPopup {
public:
    static inline Ref<ChestRewardPopup> instance;

    void QueueOfferFor(std::shared_ptr<Chest> offered);
    void Setup(std::shared_ptr<Chest> offered) { chest = std::move(offered); }
    void TryOpenChest();
    void OpenChest(const RewardPlacement& placement);
    void OpenReward();

    void Wake() override { instance = this; }
    void FrameStep() override;

    std::shared_ptr<Chest> chest;
    Ref<Text> chestTimer;
};

}  // namespace coil
