/*
 * Declares a popup that keeps its own copy of the pickup it offers, so Init has to run before
 * TryHandleReward or the payment reads _data.
 */
#pragma once

#include <memory>

#include "economy/boosters/BoosterPickupData.h"
#include "foundation/UiPopup.h"

namespace coil {

class BoosterManager;
class Image;
class Text;
struct ExtraCashData;
struct RewardPlacement;

// Offers a pickup's reward for a video.
class BoostersPopup : public UiPopup {
public:
    static inline Ref<BoostersPopup> instance;

    void Init(const BoosterPickupData& data);
    void TryHandleReward();
    void HandleReward(const RewardPlacement& placement);

    void Wake() override;
    void FrameStep() override;

    Ref<Text> Description;
    Ref<Text> Title;
    Ref<Image> Icon;
    // Read for the money pickup alone, once for the text and again for the payment.
    std::shared_ptr<ExtraCashData> cashData;

private:
    void Pay();

    BoosterPickupData _data;
    Ref<BoosterManager> _boosterManager;
};

}  // namespace coil
