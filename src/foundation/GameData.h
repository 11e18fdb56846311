#pragma once

#include <memory>

#include "platform/core/Curve.h"

namespace coil {

struct GameplayData {
    // A carried bone's jump into the money machine: its height profile, its peak and its length in seconds.
    Curve curve;
    float maxY = 0;
    float travelTime = 0;
    // How long the head must stay in a zone to activate it.
    float upgradeDelay = 0;

    // No rule reads these.
    float playerSpeed = 0;
    float enemyAiSpeed = 0;
    float sellDelay = 0;
    float interactionDelay = 0;
    float minDistanceToShowUI = 0;
    float unlockDelay = 0;
    float moneyDelay = 0;
    Curve unlockCurve;
};

struct GameData {
    std::shared_ptr<GameplayData> gameplayData;
};

}  // namespace coil
