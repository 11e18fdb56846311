#pragma once

#include "foundation/UiPopup.h"

namespace coil {

// Tells the player what the first egg is good for.
class EggUnlockedPopup : public UiPopup {
public:
    static inline Ref<EggUnlockedPopup> instance;

    // The way to the board is the in-game screen's button, so this one leads nowhere.
    void OpenMeta() {}

    void Wake() override { instance = this; }
};

}  // namespace coil
