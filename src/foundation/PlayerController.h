#pragma once

#include "platform/scene/Template.h"

namespace coil {

class BrenmarPlayer;

// Makes sure that one player object exists and outlives the levels.
class PlayerController : public Component {
public:
    static inline Ref<PlayerController> instance;

    // A player object that came with a level gives way to the surviving one.
    void FindPlayerAndChangeIt();

    void Wake() override;

    Template<BrenmarPlayer> brenmarPlayerPrefab;
    Ref<BrenmarPlayer> currentBrenmarPlayer;
};

// Zones that mark where a run would be lost or won. Levels end by their progress instead, so the
// player passes through both and nothing follows.
class FailTrigger : public Component {};
class VictoryTrigger : public Component {};

}  // namespace coil
