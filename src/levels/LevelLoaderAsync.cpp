/*
 * Once the publisher is ready, the saved index picks a scene name, and the scene-loaded event
 * brings the finished scene back here. The first scene to arrive becomes the level being played; a
 * later one is scaled, stripped of nothing and set down further along z as the next level.
 * `currentLevelStructure` tells the two cases apart, so it must stay empty until the first scene
 * arrives. The crossing between the two levels uses the same scene references and resets
 * `loadedNextLevel`.
 */
#include "levels/LevelLoaderAsync.h"

#include "foundation/BrenmarController.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/LevelStructure.h"
#include "platform/core/Device.h"
#include "platform/render/Light.h"
#include "platform/services/Services.h"
#include "snake/Snake.h"
#include "snake/SnakeManager.h"
#include "snake/SnakeMovement.h"

namespace coil {
namespace {

// Far beyond anybody's reach, so a higher index comes from a damaged save. No snake could cross a level of
// that size, and the game goes on from the first one after the tutorial.
constexpr int kHighestLevel = 1'000'000;
constexpr int kLevelAfterDamage = 1;

// Levels grow with their index, to keep up with the snake: faster while the player goes from one to the
// next than when the game starts in one.
constexpr float kGrowthAtStart = 0.35f;
constexpr float kGrowthAhead = 0.5f;
constexpr int kMostGrowthSteps = 999;

// The water between two levels.
constexpr float kGap = 5;
constexpr float kGapPerNextSpan = 0.6f;
constexpr float kExtraGapAfterBoss = 10;

float LevelScale(int level, float growth) {
    // Levels 0 and 1 both keep scale 1. Level 3 gets 1 + 0.35 * 2 = 1.7 when the game starts in
    // it, and 2 when it is placed ahead.
    return 1 + growth * static_cast<float>(std::clamp(level - 1, 0, kMostGrowthSteps));
}

}  // namespace

void LevelLoaderAsync::Wake() {
    Services::GetPublisher().onReady.Register(this, &LevelLoaderAsync::OnHalvaneReady);
}

// The event is registered and the list filled before the load, because the load needs a name from
// the list and its result arrives through the event.
void LevelLoaderAsync::OnHalvaneReady() {
    World::OnSceneLoaded().Register(this, &LevelLoaderAsync::SceneManagerOnsceneLoaded);
    levels = GetLevelsFromPlatform();
    LoadFirstLevel();
}

// A negative value reads as 0. The stored value itself is not repaired here; it changes when a
// level is completed.
int LevelLoaderAsync::Level() const {
    const int stored = persistentLevel.Get();
    return stored > kHighestLevel ? kLevelAfterDamage : std::max(stored, 0);
}

const std::vector<std::string>& LevelLoaderAsync::GetLevelsFromPlatform() const {
    return Device::Kind() == DeviceKind::Android ? onlyBossProgression : controlLevels;
}

// With four entries, indices 1, 2 and 3 give entries 1, 2 and 3, and index 4 gives 3 % 3 + 1 = 1
// again. A single entry is returned early, since the modulus would otherwise be 0.
const std::string& LevelLoaderAsync::GetLevelString(int i) const {
    if (levels.empty()) throw Error("There is no list of levels");
    const int count = static_cast<int>(levels.size());
    if (i <= 0 || count == 1) return levels.front();
    return levels[(i - 1) % (count - 1) + 1];
}

// Call it once `LevelReady()` is true, for it dereferences the current structure.
EnemyLevelSetup& LevelLoaderAsync::CurrentSetup() const {
    return *currentLevelStructure->enemyLevelSetup;
}

void LevelLoaderAsync::LoadFirstLevel() {
    const std::string& name = GetLevelString(Level());
    Services::GetCrashReporter().Log("Loading Level " + name);
    World::LoadScene(name);
}

void LevelLoaderAsync::LoadNextLevel() {
    if (loadedNextLevel) return;
    loadedNextLevel = true;
    World::LoadScene(GetLevelString(Level() + 1));
}

void LevelLoaderAsync::SceneManagerOnsceneLoaded(Scene& scene) {
    if (LevelReady()) {
        PlaceNextLevel(scene);
    } else {
        EnterFirstLevel(scene);
    }
}

void LevelLoaderAsync::EnterFirstLevel(Scene& scene) {
    currentScene = scene;
    World::SetActiveScene(scene);
    currentLevelStructure = GetLevelStructureFromScene(scene);
    LevelStructure& structure = *currentLevelStructure;
    structure.scene = scene.Name();
    // The index must be in place before `UpdateEnvironment`, which passes it on.
    structure.level = Level();
    onCurrentSceneChanged.Raise();

    structure.Owner().SetLocalScale(LevelScale(Level(), kGrowthAtStart));
    structure.enemyLevelSetup->InstantiateLevel();
    structure.UpdateEnvironment();
    UpdateSnakePosition(structure);
    BrenmarController::instance->StartGame();
}

void LevelLoaderAsync::PlaceNextLevel(Scene& scene) {
    World::SetActiveScene(*currentScene);
    nextScene = scene;
    // The newer level's light serves both.
    DisableThingsFromScene(*currentScene);
    nextLevelStructure = GetLevelStructureFromScene(scene);
    LevelStructure& next = *nextLevelStructure;
    next.level = Level() + 1;
    next.scene = scene.Name();
    // Scale comes before the span is measured below, because the span is a distance in the world
    // and grows with the level.
    next.Owner().SetLocalScale(LevelScale(next.level, kGrowthAhead));
    Log::Info("NEXT SCENE {}", scene.Name());

    // With a current span of 40 and a next span of 50, the offset grows by 45 and then by 30, to
    // 75 from 0. After a boss the level lands at 85, while `offset` itself stays 75.
    offset += currentLevelStructure->Span() + kGap;
    offset += kGapPerNextSpan * next.Span();
    const float extra = currentLevelStructure->enemyLevelSetup->IsBoss() ? kExtraGapAfterBoss : 0;
    next.Owner().SetPosition(next.Owner().Position() + kForward * (offset + extra));
    next.enemyLevelSetup->PlaceCrowdAhead();
}

// Looks at root objects alone, and the last match wins. The result is empty if no root has a
// structure, and both callers that load a level dereference it at once.
Ref<LevelStructure> LevelLoaderAsync::GetLevelStructureFromScene(const Scene& scene) {
    Ref<LevelStructure> last;
    for (const Object* root : scene.Roots()) {
        if (const auto structure = root->Get<LevelStructure>()) last = structure;
    }
    return last;
}

void LevelLoaderAsync::DisableThingsFromScene(const Scene& scene) {
    for (Object* root : scene.Roots()) {
        if (root->Get<Light>()) root->Destroy();
    }
}

Task LevelLoaderAsync::UpdateSnakePosition(Ref<LevelStructure> structure) {
    const Ref<Snake> snake = SnakeManager::Require().mainSnake;
    structure->LiftPointsTo(snake->HeadScale());
    // The spawn point has to be lifted first, or the snake would be put at its old height. The
    // segments then follow the new head position before input is released a frame later.
    snake->Owner().SetPosition(structure->spawnPoint->Position());
    snake->UpdateSegments();
    co_await NextFrame();
    snake->snakeMovement->blockInput = false;
}

}  // namespace coil
