#pragma once

#include "foundation/UiWindow.h"

namespace coil {

// Cheers for a second at the end of a transition, and then starts the next level.
class VictoryScreen : public UiWindow {
public:
    static inline Ref<VictoryScreen> instance;

    void Show() override;

    void Continue();
    // This screen has no coins to offer.
    void TryGet80Coins() {}

    void Wake() override { instance = this; }

private:
    Task ContinueAfterPause();
};

// The game has no way to fail and no long loads, so nothing shows these two.
class FailedScreen : public UiWindow {
public:
    static inline Ref<FailedScreen> instance;

    void Restart();

    void Wake() override { instance = this; }
};

class LoadingScreen : public UiWindow {
public:
    static inline Ref<LoadingScreen> instance;

    void Wake() override { instance = this; }
};

}  // namespace coil
