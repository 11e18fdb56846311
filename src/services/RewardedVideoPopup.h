#pragma once

#include "foundation/UiPopup.h"

namespace coil {

// Stands in for a rewarded video inside the editor. Closing it counts as the video's close.
class RewardedVideoPopup : public UiPopup {
public:
    static inline Ref<RewardedVideoPopup> instance;

    void Close() override;

    void Success();
    void Fail() { Close(); }

    void Wake() override { instance = this; }
};

}  // namespace coil
