#pragma once

#include <memory>

#include "platform/scene/Template.h"
#include "platform/storage/PrefValue.h"

namespace coil {

class Eatable;
class LevelLoaderAsync;
struct ExtraCashData;

struct MinerConfig {
    int firstLevel = 1;
    int repeatLevel = 3;
};

// Sends a bonus miner, who pays coins, into every few levels. It is dormant: it switches itself off
// when it starts.
class MinerManager : public Component {
public:
    int NextLevelToShowMiner() const;
    void TrySpawnMiner();
    void SpawnMiner();

    void Start() override;
    void FrameStep() override { nextMiner = NextLevelToShowMiner(); }

    std::shared_ptr<MinerConfig> minerConfigData;
    int nextMiner = 0;
    Template<Eatable> minerPrefab;
    std::shared_ptr<const ExtraCashData> extraCashData;
    // Whether it may spawn.
    bool enabled = true;

private:
    void SubscribeToEvents() {}

    // The level of the last spawn.
    PrefValue<int> instantiated{"MinerInstantiated"};
    int minerInstantiated = 0;
    Ref<LevelLoaderAsync> levelLoader;
};

}  // namespace coil
