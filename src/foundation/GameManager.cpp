/*
 * Passes the outcome of a run on to the controller and the player, both looked up once at wake. A
 * scene without a controller counts as in-game from the start, and victory, failure and restart
 * then do nothing.
 */
#include "foundation/GameManager.h"

#include "foundation/BrenmarController.h"
#include "foundation/BrenmarPlayer.h"
#include "levels/LevelLoaderAsync.h"

namespace coil {

void GameManager::Wake() {
    Manager::Wake();
    _brenmarController = World::FindFirst<BrenmarController>();
    if (!_brenmarController) currentGameState = GameState::INGAME;
    _brenmarPlayer = BrenmarPlayer::Instance();
    _levelManager = LevelLoaderAsync::Require();
}

void GameManager::Victory() {
    if (!_brenmarController) return;
    _brenmarController->Victory();
    _brenmarPlayer->Victory();
}

void GameManager::Fail() {
    if (_brenmarController) _brenmarController->Fail();
}

void GameManager::Restart() {
    if (_brenmarController) _brenmarPlayer->Reset();
}

}  // namespace coil
