/*
 * Switches the player between alive and dead and tells the listeners.
 */
#include "foundation/BrenmarPlayer.h"

#include "foundation/DataManager.h"
#include "foundation/GameManager.h"

namespace coil {

void BrenmarPlayer::Init() {
    _data = DataManager::Require().GameData();
    currentPlayerState = PlayerState::Alive;
}

void BrenmarPlayer::Reset() {
    // Raised before `Init`, so listeners still see the state from before the reset.
    onReset.Raise();
    Init();
}

void BrenmarPlayer::Die() {
    GameManager::Instance().Fail();
    currentPlayerState = PlayerState::Dead;
    onDie.Raise();
}

}  // namespace coil
