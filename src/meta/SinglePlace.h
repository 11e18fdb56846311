#pragma once

#include <string>

#include "platform/scene/Object.h"

namespace coil {

class SingleDragableObject;

// A place on the board, for one egg. It is saved under its object's name, which must be unique.
// Whenever the game is killed, the saved places hold every egg exactly once.
class SinglePlace : public Component {
public:
    bool IsBusy() const { return _isBusy; }
    // It takes neither a press nor a drop until the result is there.
    bool IsMerging() const { return _mergeResultLevel > 0; }
    bool CanMerge(const SingleDragableObject& egg) const;
    Ref<SingleDragableObject> GetCurentObject() const { return _currentObject; }
    Vec3 GetSpawnPosition() const { return EggPlace->Position(); }
    Vec3 GetPlaceSitPosition() const { return EggPlace->Position(); }

    void TakePlace(SingleDragableObject& egg);
    void FreePlace();
    // Frees the place but leaves the egg in the save, until it is put down somewhere.
    void LiftEgg() { _isBusy = false; }
    // Saves the result ahead of the animation.
    void BeginMerge(int resultLevel);
    void SelectPlace(bool needToSelect);

    int GetSavedEggLevel() const;
    void SavePlace() const;

    void Wake() override;

    // Where an egg sits.
    Ref<Object> EggPlace;

private:
    std::string _placeSave = "placeSave";
    Ref<SingleDragableObject> _currentObject;
    int _mergeResultLevel = 0;
    bool _isBusy = false;
    bool _isSelected = false;
};

}  // namespace coil
