/*
 * Launches the game into a chosen level from an in-memory save and runs it past its launch, so
 * that a benchmark can drive it frame by frame. PlaceStickmen rebuilds the crowd through the
 * level's own setup and fills the list that FleeingShare counts over. MeasureSteady needs no
 * stage: it runs whatever frame it is given and sums the allocations made inside it.
 */
#include "bench/Stage.h"

#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "crowd/Human.h"
#include "foundation/PoolManager.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/LevelLoaderAsync.h"
#include "services/Diagnostics.h"
#include "snake/Snake.h"

namespace coil::bench {
namespace {

// Until the menu has gone and the HUD has come.
constexpr int kLaunchFrames = 150;

EngineSetup SetupWith(int level, int lengthUpgrades) {
    const auto store = std::make_shared<MemoryStore>();
    store->table["Level"] = level;
    store->table["LENGTH_Length"] = lengthUpgrades;
    return {.store = store};
}

}  // namespace

Stage::Stage(int level, int lengthUpgrades) : game(SetupWith(level, lengthUpgrades)) {
    RunFrames(kLaunchFrames);
    // A frame in which the periodic memory report goes out is not a steady one.
    World::FindFirst<MemoryPlugin>()->Owner().SetActive(false);
    Snake& snake = Snake::Require();
    snake.Owner().SetPosition(kUp * snake.HeadScale());
    // The head was moved without a frame being run, so the segments are brought up to date here.
    snake.UpdateSegments();
}

void Stage::RunFrames(int count) {
    for (int i = 0; i < count; ++i) game.engine.RunFrame(kFrameSeconds);
}

void Stage::PlaceStickmen(std::span<const Vec3> places) {
    PoolManager::Require().ClearPool();
    EnemyLevelSetup& setup = LevelLoaderAsync::Require().CurrentSetup();
    setup.ClearList();
    for (const Vec3& place : places) {
        EnemyConfig& config = setup.levelConfig.emplace_back();
        config.position = place;
        // The entry is already in the list, so the names start at Extra1.
        config.gameObjectName = fmt::format("Extra{}", setup.levelConfig.size());
        config.poolID = "Stickman";
    }
    setup.InstantiateLevel();
    stickmen = setup.Owner().AllInChildren<Human>();
}

double Stage::FleeingShare() const {
    const auto fleeing = std::ranges::count(stickmen, Enemy::EnemyState::InRange, [](Ref<Human> stickman) {
        return stickman->CurrentEnemyState();
    });
    // An empty crowd gives 1, which also keeps 0 from being divided by 0.
    return stickmen.empty() ? 1 : static_cast<double>(fleeing) / static_cast<double>(stickmen.size());
}

void MeasureSteady(benchmark::State& state, const std::function<void()>& frame) {
    std::int64_t allocations = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        // Taking the count off before the frame and adding it after leaves the difference: 100
        // before and 103 after add 3.
        allocations -= AllocationsSoFar();
        frame();
        allocations += AllocationsSoFar();
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    if (allocations > 0) state.SetLabel("FAULT: a steady frame allocates");
}

}  // namespace coil::bench
