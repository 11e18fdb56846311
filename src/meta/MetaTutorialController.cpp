/*
 * Runs a three-part hint sequence by adding and removing listeners on the board's events. Start
 * reads the stored marks and registers only the parts still to be done; the handlers then show or
 * hide a part, and the hiding ones store its mark. They also set two fade flags, which the frame
 * step turns into gradual changes of the plane's alpha. Closing the board ends the sequence at
 * whatever part it has reached, and later starts then register nothing.
 */
#include "meta/MetaTutorialController.h"

#include "meta/DragController.h"
#include "meta/MergeController.h"
#include "meta/MetaGameManager.h"
#include "meta/SpawnController.h"
#include "meta/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/services/Services.h"
#include "platform/storage/Prefs.h"

namespace coil {
namespace {

using Self = MetaTutorialController;

bool IsDone(std::string_view key) {
    return Prefs::GetInt(key) == 1;
}

void MarkDone(std::string_view key) {
    Prefs::SetInt(key, 1);
}

}  // namespace

void MetaTutorialController::Wake() {
    // The props start hidden because the plane's active state later tells the hide handlers
    // whether part two has been shown.
    ShowProps(false);
    _dragController = Owner().Get<DragController>();
    _mergeController = Owner().Get<MergeController>();
    _spawnController = Owner().Get<SpawnController>();
    _uiController = Owner().Get<UIController>();
}

void MetaTutorialController::Start() {
    _isTutorialComplete = IsDone(_isTutorialCompleteName);
    if (!_isTutorialComplete) Subscribe();
}

void MetaTutorialController::FrameStep() {
    if (_isTutorialComplete) return;
    if (_needToChangeAlphaVisible) ChangePlaneAlpha(_planeGoalAlpha);
    if (_needToChangeAlphaInvisible) ChangePlaneAlpha(0);
}

void MetaTutorialController::Subscribe() {
    MetaGameManager& manager = *MetaGameManager::Current;
    if (!IsDone(_isFirstPartComplete)) {
        manager.onMetaGameOpen.Register(this, &Self::ShowFirstTutorialPart);
        manager.onEggSpawn.Register(this, &Self::HideFirstTutorialPart);
    }
    // This part listens to the same event that ends part one, so a single egg spawn closes the
    // first hint and opens the second.
    if (!IsDone(_isSecondPartComplete)) {
        manager.onEggSpawn.Register(this, &Self::ShowSecondTutorialPart);
        _dragController->onEggPickUp.Register(this, &Self::HideSecondTutorialPartUI);
        _mergeController->onEggsMerge.Register(this, &Self::HideSecondTutorialPartPlane);
    }
    if (!IsDone(_isThirdPartComplete)) {
        _mergeController->onMergeLimit.Register(this, &Self::ShowThirdTutorialPart);
    }
    // Whatever is stored, leaving must clear the hints away.
    manager.onMetaGameClose.Register(this, &Self::HideThirdTutorialPart);
}

// Covers each pair that Subscribe can add, whichever were really added this time. A handler added
// there has to be added here too.
void MetaTutorialController::UnSubscribeAll() {
    MetaGameManager& manager = *MetaGameManager::Current;
    manager.onMetaGameOpen.Unregister(this, &Self::ShowFirstTutorialPart);
    manager.onEggSpawn.Unregister(this, &Self::HideFirstTutorialPart);
    manager.onEggSpawn.Unregister(this, &Self::ShowSecondTutorialPart);
    _dragController->onEggPickUp.Unregister(this, &Self::HideSecondTutorialPartUI);
    _mergeController->onEggsMerge.Unregister(this, &Self::HideSecondTutorialPartPlane);
    _mergeController->onMergeLimit.Unregister(this, &Self::ShowThirdTutorialPart);
    manager.onMetaGameClose.Unregister(this, &Self::HideThirdTutorialPart);
}

void MetaTutorialController::ShowFirstTutorialPart() {
    MetaGameManager::Current->AddEgg(_extraEggsAmount);
    // The start egg is placed only while no tutorial spawn is stored, so showing this part again
    // in a later session does not add another.
    _spawnController->SpawnStartTutorialEgg();
    MetaGameManager::Current->onMetaGameOpen.Unregister(this, &Self::ShowFirstTutorialPart);
    _uiController->ShowTutorialFirstPart();
}

void MetaTutorialController::HideFirstTutorialPart() {
    MetaGameManager::Current->onEggSpawn.Unregister(this, &Self::HideFirstTutorialPart);
    _uiController->HideTutorialFirstPart();
    MarkDone(_isFirstPartComplete);
    Services::GetAnalytics().ProgressionComplete("Tutorial Spawn Egg");
}

void MetaTutorialController::ShowSecondTutorialPart() {
    MetaGameManager::Current->onEggSpawn.Unregister(this, &Self::ShowSecondTutorialPart);
    // The props must be active before the fade and the finger begin, and from here on the hide
    // handlers take effect.
    ShowProps(true);
    _needToChangeAlphaVisible = true;
    _uiController->ShowTutorialSecondPart();
    _tutorialFingerAnimator->SetTrigger("Show");
}

// Picking up an egg only takes away the finger and the text. The part is not marked done until a
// merge, so a session that ends in between shows it again.
void MetaTutorialController::HideSecondTutorialPartUI() {
    if (!_tutorialBlackPlane->Owner().IsActiveInScene()) return;
    _uiController->HideTutorialSecondPart();
    _tutorialFingerAnimator->SetTrigger("Hide");
}

void MetaTutorialController::HideSecondTutorialPartPlane() {
    // A merge made before the part was shown changes nothing, and the handler stays registered for
    // a later one.
    if (!_tutorialBlackPlane->Owner().IsActiveInScene()) return;
    HideSecondTutorialPartUI();
    _tutorialCamera->Owner().SetActive(false);
    _mergeController->onEggsMerge.Unregister(this, &Self::HideSecondTutorialPartPlane);
    // The two flags are swapped together, so a fade-in that is still running cannot pull against
    // the fade-out.
    _needToChangeAlphaVisible = false;
    _needToChangeAlphaInvisible = true;
    MarkDone(_isSecondPartComplete);
    Services::GetAnalytics().ProgressionComplete("Tutorial Merge Eggs");
}

void MetaTutorialController::ShowThirdTutorialPart() {
    // Shown once a session at most; the mark is stored only on leaving the board.
    _mergeController->onMergeLimit.Unregister(this, &Self::ShowThirdTutorialPart);
    _uiController->ShowTutorialThirdPart();
}

void MetaTutorialController::HideThirdTutorialPart() {
    MarkDone(_isTutorialCompleteName);
    MarkDone(_isThirdPartComplete);
    // Also stops the frame step, so a fade that is under way goes no further.
    _isTutorialComplete = true;
    _uiController->HideTutorialThirdPart();
    HideFirstTutorialPart();
    // Has to come before the props are hidden, since it does nothing once the plane is inactive.
    HideSecondTutorialPartUI();
    ShowProps(false);
    UnSubscribeAll();
    Services::GetAnalytics().ProgressionComplete("Tutorial Exit Meta");
}

void MetaTutorialController::ShowProps(bool shown) {
    _tutorialBlackPlane->Owner().SetActive(shown);
    _tutorialCamera->Owner().SetActive(shown);
    for (const Ref<Object> prop : _tutorialObjects) prop->SetActive(shown);
}

void MetaTutorialController::ChangePlaneAlpha(float goalAlpha) {
    float& alpha = _tutorialBlackPlane->OwnMaterial().color.a;
    const float step = Time::Delta() * _colorChangeSpeed;
    if (goalAlpha > alpha) {
        // Clamping lands exactly on the goal, which makes the equality test reliable: from 0.49
        // with a step of 0.02 and a goal of 0.5, the result is 0.5 and the flag is cleared.
        alpha = std::min(alpha + step, goalAlpha);
        if (alpha == goalAlpha) _needToChangeAlphaVisible = false;
    } else {
        alpha = std::max(alpha - step, goalAlpha);
        if (alpha == goalAlpha) _needToChangeAlphaInvisible = false;
    }
}

}  // namespace coil
