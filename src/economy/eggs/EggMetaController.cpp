/*
 * Decides when an eaten creature leaves an egg behind. Until the first egg has dropped, kills are
 * counted; from then on a countdown must have run out when a creature is eaten. Kill drops and the
 * batch of three both go through SpawnEgg, which restarts the countdown, and two stored flags
 * carry the progress over to later runs.
 */
#include "economy/eggs/EggMetaController.h"

#include "crowd/Eatable.h"
#include "economy/eggs/Egg.h"
#include "economy/eggs/EggUnlockedPopup.h"
#include "foundation/Layers.h"
#include "foundation/PopupManager.h"
#include "levels/LevelLoaderAsync.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "snake/Snake.h"
#include "ui/screens/InGameScreen.h"

namespace coil {
namespace {

// Only the first wait of a run is the configured one.
constexpr int kLaterWaitSeconds = 45;

}  // namespace

void EggMetaController::Wake() {
    // Has to be read before Start overwrites the configured wait.
    currentTimer = static_cast<float>(config->deltaTimer);
}

void EggMetaController::Start() {
    LevelLoaderAsync::Require().onEnemyKill.Register(this, &EggMetaController::OnEnemyKill);
    UpdateTimer();
}

void EggMetaController::UpdateTimer() {
    config->deltaTimer = kLaterWaitSeconds;
}

void EggMetaController::FrameStep() {
    // It may run below zero: an overdue egg waits for the next kill.
    if (InGameScreen::IsCurrent()) currentTimer -= Time::Delta();
}

// The count moves only while no egg has ever dropped. With initialEnemies at 30, the thirtieth
// counted kill of a run drops the first.
void EggMetaController::OnEnemyKill(Eatable& eatable) {
    if (eatable.space <= 0) return;
    const bool due =
        hasFirstSpawned.Get() ? currentTimer <= 0 : ++currentEnemyCount >= config->initialEnemies;
    if (due) SpawnEgg(eatable.Owner().Position());
}

void EggMetaController::SpawnEgg(Vec3 position) {
    hasFirstSpawned.Set(true);
    currentTimer = static_cast<float>(config->deltaTimer);
    Egg& egg = config->eggPrefab.Copy({position, kNoRotation});
    if (!hasFirstEggCollected.Get()) egg.onEggCollected.Register(this, &EggMetaController::OpenMetaPopup);
}

void EggMetaController::Get3Eggs() {
    const Snake& snake = Snake::Require();
    const Ray way{snake.Owner().Position(), snake.Owner().Forward()};
    // Beyond a wall they would be out of reach.
    const auto wall = Physics::Raycast(way, Physics::kEndless, layers::kWall);
    const float room = wall ? wall->distance - snake.HeadScale() : Physics::kEndless;
    // With a head scale of 1.5 and a wall 8 away, room is 6.5, so the eggs start at 3, 6 and,
    // instead of 9, 6.5.
    for (const float heads : {2.0f, 4.0f, 6.0f}) {
        SpawnEgg(way.origin + way.direction * std::min(heads * snake.HeadScale(), room));
    }
}

void EggMetaController::OpenMetaPopup() {
    hasFirstEggCollected.Set(true);
    PopupManager::instance->ShowPopup(*EggUnlockedPopup::instance);
}

}  // namespace coil
