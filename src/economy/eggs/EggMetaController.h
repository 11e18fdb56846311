#pragma once

#include <memory>

#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Template.h"
#include "platform/storage/PrefValue.h"

namespace coil {

class Eatable;
class Egg;

struct EggPassingConfig {
    // Kills before the first egg, and seconds between the later ones.
    int initialEnemies = 30;
    int deltaTimer = 30;
    Template<Egg> eggPrefab;
};

// Drops an egg, now and then, where a creature is eaten.
class EggMetaController : public SceneSingleton<EggMetaController> {
public:
    // Whether the player has found an egg, and so may visit the board.
    bool ShowButton() const { return hasFirstEggCollected.Get(); }
    void OnEnemyKill(Eatable& eatable);
    void SpawnEgg(Vec3 position);
    // Lays three eggs in the snake's way.
    void Get3Eggs();
    void UpdateTimer();
    void OpenMetaPopup();

    void Wake() override;
    void Start() override;
    void FrameStep() override;

    std::shared_ptr<EggPassingConfig> config;
    int currentEnemyCount = 0;
    // Seconds of play until the next egg may drop.
    float currentTimer = 0;

private:
    PrefValue<bool> hasFirstSpawned{"FIRST_EGG_SPAWNED"};
    PrefValue<bool> hasFirstEggCollected{"FIRST_EGG_COLLECTED"};
};

}  // namespace coil
