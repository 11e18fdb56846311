/*
 * Applies a change to the map once and stores that it has happened. Init has to come before
 * ExecuteEvent, as it binds the preference written there, and when that is already set it restores
 * the change without pan, text or effect.
 */
#include "levels/LevelEvent.h"

#include "levels/CameraFollow.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "platform/render/ParticleEffect.h"
#include "services/AnalyticsManager.h"
#include "ui/screens/InGameScreen.h"

namespace coil {

void LevelEvent::Init(const LevelStructure& currentStructure, int eventIndex) {
    // The key joins index, scene and level, so changing any of them loses sight of what was
    // stored.
    executedEvent = PrefValue<bool>(
        fmt::format("Event_{0}{1}{2}", eventIndex, currentStructure.scene, currentStructure.level));
    if (executedEvent.Get()) InstantActivate();
}

void LevelEvent::InstantActivate() {
    reached = true;
    for (const Ref<Object> object : ObjectsToHide) object->SetActive(false);
    for (const Ref<Object> object : ObjectsToActivate) object->SetActive(true);
}

void LevelEvent::ExecuteEvent() {
    if (reached) return;
    reached = true;
    if (cameraTarget) CameraFollow::Require().StartTutorial(cameraTarget);
    InGameScreen::instance->TextFeedback(description);
    InstantActivate();
    if (appearFx) appearFx->Play();
    executedEvent.Set(true);
    AnalyticsManager::Instance().RegisterEvent(LevelLoaderAsync::Require().Level(), percentage);
}

}  // namespace coil
