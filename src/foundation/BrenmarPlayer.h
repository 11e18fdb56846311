#pragma once

#include <memory>

#include "foundation/Manager.h"

namespace coil {

struct GameData;

// Whether the player is alive, as the game flow sees it. The snake is a separate object.
class BrenmarPlayer : public Manager<BrenmarPlayer> {
public:
    enum class PlayerState { Alive, Dead };

    void Init();
    void Reset();
    void Revive() { Init(); }
    void Die();
    void StartGame() { currentPlayerState = PlayerState::Alive; }
    // Neither the end of a run nor winning it changes the player.
    void StopGame() {}
    void Victory() {}

    PlayerState currentPlayerState = PlayerState::Alive;
    CallbackList<> onDie;
    CallbackList<> onReset;

private:
    std::shared_ptr<GameData> _data;
};

}  // namespace coil
