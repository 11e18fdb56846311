/*
 * Ties a level's progress to its events. On start the structure finds its triggers, initialises
 * its events and listens for the snake running empty; each such signal compares the level's ratio
 * with the events' thresholds. The connection points it measures and lifts are what the loader
 * uses to place levels and move the snake.
 */
#include "levels/LevelStructure.h"

#include "foundation/VectorExtensions.h"
#include "levels/DeliverTrigger.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/EnvironmentColor.h"
#include "levels/LevelEvent.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/UpgradeTrigger.h"
#include "snake/Snake.h"

namespace coil {

void LevelStructure::Start() {
    deliver = Owner().GetInChildren<DeliverTrigger>();
    upgrade = Owner().GetInChildren<UpgradeTrigger>();
    UpdateEnvironment();
    // Each event is given its position in the list, so reordering the list changes the index it
    // receives.
    for (size_t i = 0; i < levelEvents.size(); ++i) levelEvents[i]->Init(*this, static_cast<int>(i));
    Snake::Require().onSnakeEmpty.Register(this, &LevelStructure::CheckLevelEvent);
    // What the restored events have switched on starts first, because it changes the ratio.
    CallAfter(0, [this] { CheckLevelEvent(); });
}

void LevelStructure::UpdateEnvironment() {
    environment->Setup(level);
}

void LevelStructure::CheckLevelEvent() {
    // A level placed ahead can hear the same signal, and must not fire its events yet.
    if (LevelLoaderAsync::Require().currentLevelStructure.Get() != this) return;
    // Read once for the whole pass. At 0.5, events at 0.25 and 0.5 run and one at 0.75 does not.
    // The loop keeps no record, so events reached earlier are called again.
    const float ratio = enemyLevelSetup->GetRatio();
    for (const Ref<LevelEvent> event : levelEvents) {
        if (ratio >= event->percentage) event->ExecuteEvent();
    }
}

float LevelStructure::Span() const {
    return Distance(nextConnection->Position(), previousConnection->Position());
}

void LevelStructure::LiftPointsTo(float height) {
    for (const Ref<Object> point : {nextConnection, previousConnection, spawnPoint}) {
        point->SetPosition(IgnoreY(point->Position()) + kUp * height);
    }
}

}  // namespace coil
