/*
 * Polls the pointer once a frame and turns it into a press, a carry or a release of a single egg.
 * A press picks an egg up directly or through the place it sits on. While held, the egg follows
 * the point where the pointer's ray meets the board layer. Letting go drops it, and so does the
 * board closing under a held pointer.
 */
#include "meta/DragController.h"

#include "foundation/Layers.h"
#include "foundation/UIHelper.h"
#include "meta/MergeController.h"
#include "meta/MetaGameManager.h"
#include "meta/ParticlesManager.h"
#include "meta/SingleDragableObject.h"
#include "meta/SinglePlace.h"
#include "meta/SpawnController.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace coil {

void DragController::Wake() {
    _spawnController = Owner().Get<SpawnController>();
    _mergeController = Owner().Get<MergeController>();
}

void DragController::FrameStep() {
    const bool held = Input::PointerHeld();
    if (_isDraging && held && IsBoardOpen()) {
        Carry();
    } else if (_isDraging) {
        Release();
    } else if (held && !_isInputTaken) {
        Press();
    }
    // Only a fresh press may pick up. One that hit nothing, or lost its egg when the board closed,
    // does nothing more until the pointer is let go.
    _isInputTaken = held;
}

bool DragController::IsBoardOpen() const {
    return MetaGameManager::Current->IsMetaActive() && DragCamera->IsRunning();
}

std::optional<RayHit> DragController::UnderPointer(LayerMask layers) const {
    return Physics::Raycast(DragCamera->ScreenRay(Input::PointerPosition()), Physics::kEndless, layers);
}

void DragController::Press() {
    if (!IsBoardOpen() || UIHelper::IsOverUI()) return;
    const auto hit = UnderPointer(layers::kMetaGame);
    if (!hit) return;
    const Object& touched = hit->collider->Owner();
    if (const auto egg = touched.Get<SingleDragableObject>()) {
        PickUp(*egg);
        onEggPickUp.Raise();
    } else if (const auto place = touched.Get<SinglePlace>()) {
        if (place->IsBusy() && !place->IsMerging()) PickUp(*place->GetCurentObject());
    }
}

void DragController::PickUp(SingleDragableObject& egg) {
    _selectedCharater = egg;
    _isDraging = true;
    egg.PickUpObject();
    // The carried egg is found by this search too. Release turns the colliders on again before the
    // drop is settled.
    EnableDragableCollider(false);
}

void DragController::Carry() {
    const auto hit = UnderPointer(layers::kBoard);
    // Off the board layer the egg stays at its last point and is still held.
    if (!hit) return;
    const Vec3 point = hit->point + Diffrence;
    _selectedCharater->DragObject(point);
    if (HasLight) ParticlesManager::Current->DragLight(point);
}

void DragController::Release() {
    if (HasLight) ParticlesManager::Current->StopLight();
    _isDraging = false;
    EnableDragableCollider(true);
    Drop(*_selectedCharater);
}

void DragController::Drop(SingleDragableObject& egg) {
    if (!egg.CanMerge()) return egg.PlaceCharacter();
    if (!_spawnController->CanSpawnEgg(egg.EggLevel)) return egg.PlaceCharacterBack();
    // Read before the egg is placed, so the merge goes by the place selected at the moment of the
    // drop.
    SinglePlace& target = *egg.GetSelectedPlace();
    egg.PlaceCharacter();
    _mergeController->MergeEggs(egg, *target.GetCurentObject(), target);
}

void DragController::EnableDragableCollider(bool state) {
    for (const auto egg : World::FindAll<SingleDragableObject>()) egg->EnableCollider(state);
}

}  // namespace coil
