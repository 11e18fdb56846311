#pragma once

#include "foundation/UiWindow.h"

namespace coil {

class Text;
struct RewardPlacement;

// The screen over the egg board.
class MetaScreen : public UiWindow {
public:
    static inline Ref<MetaScreen> instance;

    void Show() override;

    void Close();
    void SpawnEgg();
    void TryGetFreeEggs();
    void Callback(const RewardPlacement& obj);
    void NewEggUnlocked();

    void Wake() override;

    // The eggs that one video gives, and the label that says so.
    int freeEggQuantity = 0;
    Ref<Text> eggQuantity;
    // Celebrates a new kind of egg.
    Ref<Tween> tween;

private:
    void LeaveBoard();
};

}  // namespace coil
