/*
 * Opens and closes the egg board and passes eggs on to the spawn controller. Opening and closing
 * change `_metaIsActive` and the UI at once, while the scene objects, lights and level camera are
 * swapped only after CameraActivationDelay, so the two states differ for that while. The wheel is
 * switched by the AB test group or by the scene's own bindings.
 */
#include "meta/MetaGameManager.h"

#include "levels/CameraFollow.h"
#include "meta/BestEggRewardedButton.h"
#include "meta/LevelUpController.h"
#include "meta/SpawnController.h"
#include "meta/UIController.h"
#include "platform/input/Input.h"
#include "platform/render/Light.h"
#include "services/ABTestManager.h"

namespace coil {

void MetaGameManager::Wake() {
    // MetaMoneyGeneratorController reads this in its Start, so it is set as early as Wake.
    Current = this;
    _levelUpController = Owner().Get<LevelUpController>();
    _spawnController = Owner().Get<SpawnController>();
    _uiController = Owner().Get<UIController>();
    _bestEggRewardedButton = Owner().Get<BestEggRewardedButton>();
    ABTestManager::Require().onABTestChecked.Register(this, &MetaGameManager::SetupABTest);
    // No lights have been gathered yet, so this switches only the two object lists and the level's
    // camera.
    DisableMetaGameCamera();
}

void MetaGameManager::Start() {
    RefreshEggCounters();
}

void MetaGameManager::FrameStep() {
    if (Input::KeyPressed(Key::O)) AddEgg(1);
}

void MetaGameManager::OpenMetaGame() {
    _metaIsActive = true;
    // Closing does not cancel this timer. If the board is closed within the delay, it still
    // appears, and the timer set by the close hides it again.
    CallAfter(CameraActivationDelay, [this] { EnableMetaGameCamera(); });
    RefreshEggCounters();
    _uiController->OpenMetaGameUI();
    onMetaGameOpen.Raise();
}

void MetaGameManager::CloseMetaGame() {
    _metaIsActive = false;
    CallAfter(CameraActivationDelay, [this] { DisableMetaGameCamera(); });
    RefreshEggCounters();
    _uiController->CloseMetaGameUI();
    _bestEggRewardedButton->HideRewardedButton();
    onMetaGameClose.Raise();
}

void MetaGameManager::AddEgg(int amount) {
    _spawnController->AddEggToInventory(amount);
    RefreshEggCounters();
}

void MetaGameManager::SpawnEgg() {
    _spawnController->SpawnCollectedEgg();
    RefreshEggCounters();
    // Raised after the spawn, because the money generator answers by rebuilding its list from the
    // eggs it finds.
    onEggSpawn.Raise();
}

void MetaGameManager::RefreshEggCounters() {
    _uiController->UpdateEggsAmount(_spawnController->GetCollectedEggsAmount());
}

void MetaGameManager::EnableMetaGameCamera() {
    // A second search would find the board's own light, and forget the level's.
    if (!_boardIsShown) _mainGameLights = World::FindAll<Light>();
    ShowBoard(true);
}

void MetaGameManager::DisableMetaGameCamera() {
    ShowBoard(false);
}

void MetaGameManager::ShowBoard(bool shown) {
    _boardIsShown = shown;
    for (const Ref<Object> object : MetaGamePrefabs) object->SetActive(shown);
    for (const Ref<Object> object : MainGameObjects) object->SetActive(!shown);
    for (const Ref<Light> light : _mainGameLights) {
        // Its level may have been unloaded since.
        if (light) light->Owner().SetActive(!shown);
    }
    CameraFollow::Find().IfSome([shown](CameraFollow& camera) { camera.Owner().SetActive(!shown); });
}

// Runs whenever onABTestChecked is raised, and then replaces what ActivateFortuneWheel or
// DisactivateFortuneWheel had set.
void MetaGameManager::SetupABTest() {
    _levelUpController->EnableWheel(ABTestManager::Require().currentGroup == ABTestManager::WheelTest::Wheel);
}

void MetaGameManager::ActivateFortuneWheel() {
    _levelUpController->EnableWheel(true);
}

void MetaGameManager::DisactivateFortuneWheel() {
    _levelUpController->EnableWheel(false);
}

}  // namespace coil
