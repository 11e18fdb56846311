/*
 * Starts the four boosters and steps them every frame.
 */
#include "economy/boosters/BoosterManager.h"

#include "levels/LevelLoaderAsync.h"

namespace coil {

void BoosterManager::Wake() {
    Manager::Wake();
    _levelLoader = LevelLoaderAsync::Require();
}

void BoosterManager::Start() {
    // Init registers the ad callbacks, so it must run just once for each booster, or they would be
    // registered twice.
    for (Booster* booster : All()) booster->Init();
    _enabledByAB = false;
}

void BoosterManager::FrameStep() {
    for (Booster* booster : All()) booster->Update();
}

bool BoosterManager::CanShowBoosters() const {
    return _levelLoader->Level() == MinLevelToShowBoosters;
}

}  // namespace coil
