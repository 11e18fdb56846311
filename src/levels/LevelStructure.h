#pragma once

#include <string>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/scene/Object.h"

namespace coil {

class DeliverTrigger;
class EnemyLevelSetup;
class EnvironmentColor;
class LevelEvent;
class UpgradeTrigger;

// The root of a level: its fixed points, its parts and its progress events.
class LevelStructure : public Component {
public:
    void UpdateEnvironment();
    // Fires the events whose share has been reached, if this is the level being played.
    void CheckLevelEvent();
    // From the entrance to the exit, in the world.
    float Span() const;
    // Puts the entrance, the exit and the spawn point at the height that the head travels at. The head and
    // the level grow at different rates, so no fixed height would do.
    void LiftPointsTo(float height);

    void Start() override;

    // The exit and the entrance.
    Ref<Object> nextConnection;
    Ref<Object> previousConnection;
    Ref<Object> spawnPoint;
    Ref<EnemyLevelSetup> enemyLevelSetup;
    Ref<EnvironmentColor> environment;
    // The index that it is played as and the name of its scene. The loader sets both before it starts.
    int level = 0;
    std::string scene;
    std::vector<Ref<LevelEvent>> levelEvents;
    // Found when it starts. A level may have neither.
    Ref<DeliverTrigger> deliver;
    Ref<UpgradeTrigger> upgrade;
    // Around the island, in its own units. The camera keeps the sea out of sight where it can.
    Bounds land;
};

}  // namespace coil
