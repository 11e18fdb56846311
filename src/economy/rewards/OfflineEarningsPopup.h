#pragma once

#include <deque>

#include "foundation/UiPopup.h"

namespace coil {

class Text;
struct RewardPlacement;

// Pays the coins for the time away, or twice as many for a video.
class OfflineEarningsPopup : public UiPopup {
public:
    static inline Ref<OfflineEarningsPopup> instance;

    // Call it once for each time the popup is queued. A second offer waits behind the first.
    void Setup(int money);
    void Get();
    void TryToGet2x();
    void Get2x(const RewardPlacement& placement);

    void Show() override;
    void Close() override;
    void Wake() override { instance = this; }

    Ref<Text> moneyText;

private:
    void PresentFirstOffer();

    std::deque<int> offers;
    int quantity = 0;
};

}  // namespace coil
