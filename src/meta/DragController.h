#pragma once

#include <optional>

#include "platform/core/CallbackList.h"
#include "platform/scene/Object.h"

namespace coil {

class Camera;
class MergeController;
class SingleDragableObject;
class SpawnController;
struct RayHit;

// Lets the pointer pick eggs up, carry them over the open board and drop them.
class DragController : public Component {
public:
    bool IsDraging() const { return _isDraging; }
    void EnableDragableCollider(bool state);

    void Wake() override;
    void FrameStep() override;

    // From the point under the pointer to the carried egg.
    Vec3 Diffrence{};
    bool HasLight = false;
    Ref<Camera> DragCamera;

    // Only for an egg that was touched itself, not through its place.
    CallbackList<> onEggPickUp;

private:
    bool IsBoardOpen() const;
    std::optional<RayHit> UnderPointer(LayerMask layers) const;
    void Press();
    void PickUp(SingleDragableObject& egg);
    void Carry();
    void Release();
    void Drop(SingleDragableObject& egg);

    Ref<SpawnController> _spawnController;
    Ref<MergeController> _mergeController;
    Ref<SingleDragableObject> _selectedCharater;
    bool _isInputTaken = false;
    bool _isDraging = false;
};

}  // namespace coil
