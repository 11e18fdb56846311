// The half of `LevelLoaderAsync` that takes the snake from one level to the next.

#include "foundation/BrenmarController.h"
#include "foundation/PoolManager.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleEffect.h"
#include "platform/services/Services.h"
#include "services/AnalyticsManager.h"
#include "snake/Snake.h"
#include "snake/SnakeMovement.h"

namespace coil {
namespace {

// Widths, heights and sizes are in head scales.
constexpr float kBridgeWidth = 1.5f;
// A plain y scale, not multiplied by the head scale.
constexpr float kBridgeStub = 0.2f;
// The bridge's progress runs from 0 to 1, so 2 a second means half a second.
constexpr float kBridgeGrowthPerSecond = 2;
constexpr float kConfettiHeight = 2;
constexpr float kDepartureConfetti = 8;
constexpr float kArrivalConfetti = 10;

}  // namespace

Task LevelLoaderAsync::NextLevel() {
    // Calls made during a crossing end here, until `ClearScene` lowers the flag.
    if (leaving) co_return;
    leaving = true;
    // Does nothing if the load was already asked for. The loop then waits for a new scene: after
    // an earlier crossing `nextScene` still equals `currentScene`, which counts as not arrived.
    LoadNextLevel();
    while (!nextScene || nextScene == currentScene) co_await NextFrame();

    // Must come before the move, which raises the index. Completing level 4 registers 4, and the
    // log line below says 5.
    AnalyticsManager::Instance().RegisterCompletion(Level());
    MoveToNextScene();
    Services::GetCrashReporter().Log(fmt::format("Next scene {0}", Level()));
}

void LevelLoaderAsync::MoveToNextScene() {
    Snake& snake = Snake::Require();
    // Both levels are lifted before the bridge and the movement read their connection points.
    currentLevelStructure->LiftPointsTo(snake.HeadScale());
    nextLevelStructure->LiftPointsTo(snake.HeadScale());
    IncreaseCylinder();
    // Saved before the crossing ends, so a restart halfway begins in the new level. Until
    // `ClearScene` runs, `Level()` is already one ahead of `currentLevelStructure`.
    persistentLevel.Set(Level() + 1);
    FireConfetti(snake.Owner().Position() + kUp * (kConfettiHeight * snake.HeadScale()), kDepartureConfetti);
    snake.snakeMovement->DoMovement(currentLevelStructure->nextConnection,
                                    nextLevelStructure->previousConnection, [this] { ClearScene(); });
}

Task LevelLoaderAsync::IncreaseCylinder() {
    const Vec3 exit = currentLevelStructure->nextConnection->Position();
    const float gap = Distance(exit, nextLevelStructure->previousConnection->Position());
    const float width = kBridgeWidth * Snake::Require().HeadScale();
    cylinder->SetPosition(exit);
    for (float t = 0; t < 1; t += kBridgeGrowthPerSecond * Time::Delta()) {
        // For a gap of 30 the y scale runs from 0.2 to 15, and is 7.6 halfway.
        cylinder->SetLocalScale({width, Lerp(kBridgeStub, gap / 2, t), width});
        co_await NextFrame();
    }
    // The last step falls short of the far shore.
    cylinder->SetLocalScale({width, gap / 2, width});
}

void LevelLoaderAsync::ClearScene() {
    FireConfetti(Snake::Require().Owner().Position(), kArrivalConfetti);
    loadedNextLevel = false;
    leaving = false;
    PoolManager::Require().ClearPool(&nextLevelStructure->Owner());
    // The old scene must be unloaded before `currentScene` is overwritten below, or the new level
    // would go instead.
    World::UnloadScene(*currentScene);
    cylinder->SetLocalScale(0);

    currentScene = nextScene;
    World::SetActiveScene(*currentScene);
    currentLevelStructure = GetLevelStructureFromScene(*currentScene);
    // Raised after the new structure is set, so listeners that ask for the current level get the
    // one just reached.
    onCurrentSceneChanged.Raise();
    currentLevelStructure->enemyLevelSetup->InstantiateLevel();
    BrenmarController::instance->Victory();
}

void LevelLoaderAsync::FireConfetti(Vec3 position, float size) {
    // One effect serves both bursts, so firing it again moves it away from the earlier place.
    conffeti->Owner().SetLocalScale(Snake::Require().Owner().LocalScale() * size);
    conffeti->Owner().SetPosition(position);
    conffeti->Play();
}

}  // namespace coil
