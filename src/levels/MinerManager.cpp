/*
 * Works out on which level the next miner is due, and spawns one when asked on exactly that level.
 * The last spawn level is kept both in a field and in storage, so the rhythm survives a restart.
 */
#include "levels/MinerManager.h"

#include "crowd/Eatable.h"
#include "economy/rewards/ExtraCashData.h"
#include "foundation/BrenmarController.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "platform/core/Random.h"

namespace coil {
namespace {

// Of the half disc ahead of the level's root, in the level's units.
constexpr float kSpawnRadius = 20;

}  // namespace

void MinerManager::Start() {
    levelLoader = LevelLoaderAsync::Require();
    minerInstantiated = instantiated.Get();
    BrenmarController::instance->onGameStarted.Register(this, &MinerManager::SubscribeToEvents);
    enabled = false;
}

int MinerManager::NextLevelToShowMiner() const {
    // Zero means that none has spawned yet. With the default config the miner is due on level 1,
    // then 4, then 7; the saturating sum keeps a huge saved level from overflowing.
    if (minerInstantiated == 0) return minerConfigData->firstLevel;
    return SaturatingAdd(minerInstantiated, minerConfigData->repeatLevel);
}

void MinerManager::TrySpawnMiner() {
    if (!enabled) return;
    const int level = levelLoader->Level();
    if (level < minerInstantiated || level != NextLevelToShowMiner()) return;
    Log::Info("TRY SPAWN!");
    minerInstantiated = level;
    if (instantiated.Get() >= minerInstantiated) return;
    // Saved before the spawn, so starting the same level again does not bring a second miner.
    instantiated.Set(minerInstantiated);
    SpawnMiner();
}

void MinerManager::SpawnMiner() {
    Object& root = levelLoader->currentLevelStructure->Owner();
    // At root scale 2 the miner lands up to 40 units away. The absolute value below folds the rear
    // half of the disc forward.
    const Vec2 spot = Random::InUnitCircle() * (root.LocalScale().x * kSpawnRadius);
    // Inside the level, which its eaten flag is saved under.
    Eatable& miner =
        minerPrefab.Copy({root.Position() + Vec3(spot.x, 0, std::abs(spot.y)), kNoRotation, root});
    miner.space = -1;
    miner.money = extraCashData->GetQuantity(levelLoader->Level());
}

}  // namespace coil
