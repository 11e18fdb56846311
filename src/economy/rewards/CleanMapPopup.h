#pragma once

#include "foundation/UiPopup.h"

namespace coil {

class EnemyLevelSetup;
class Text;
struct RewardPlacement;

// On the way out of a level, offers the money of the creatures left behind for a video.
class CleanMapPopup : public UiPopup {
public:
    static inline Ref<CleanMapPopup> instance;

    void TryCleanMap();
    void CleanMap(const RewardPlacement& placement);

    void Show() override;
    void Wake() override { instance = this; }

    Ref<Text> moneyText;
    int quantity = 0;

private:
    Ref<EnemyLevelSetup> enemySetup;
};

}  // namespace coil
