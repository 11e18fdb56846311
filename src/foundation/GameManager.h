#pragma once

#include "foundation/Manager.h"

namespace coil {

class BrenmarController;
class BrenmarPlayer;
class LevelLoaderAsync;

// Records the last flow event, and passes victory, failure and restart between controller and player.
class GameManager : public Manager<GameManager> {
public:
    enum class GameState { MENU, INGAME, FAILED, VICTORY, METAGAME };

    void Victory();
    void Fail();
    void Restart();

    void Wake() override;

    GameState currentGameState = GameState::MENU;
    CallbackList<> onGameStarted;

private:
    Ref<BrenmarController> _brenmarController;
    Ref<BrenmarPlayer> _brenmarPlayer;
    Ref<LevelLoaderAsync> _levelManager;
};

}  // namespace coil
