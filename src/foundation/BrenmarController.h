#pragma once

#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/scene/Task.h"

namespace coil {

class UiWindow;

// The spine of the game flow: it starts the publisher's SDK and switches screens on the game's events.
// It lives under the same root object as every screen.
class BrenmarController : public Component {
public:
    // The pause between the steps of a boss's reward, in seconds.
    static constexpr float kRewardBeat = 0.2f;

    static inline Ref<BrenmarController> instance;

    void OnHalvaneReady();
    void StartGame();
    void KillBoss();
    void Victory();
    // The game cannot be lost.
    void Fail() {}
    void LoadMenuWindow();
    void LoadMetaWindow();

    // One free level of every upgrade.
    void LevelUp();
    // A boss's best reward: two free levels, and then the way on.
    Task LevelUpTwiceDelayed();
    void RevealNextLevel();

    // Development cheats.
    void Get200Money();
    void KillBossControl() { LevelUpTwiceDelayed(); }

    void Wake() override;

    Ref<UiWindow> currentScreen;
    std::vector<Ref<UiWindow>> allScreens;
    CallbackList<UiWindow&> onScreenLoaded;
    CallbackList<> onGameStarted;
};

}  // namespace coil
