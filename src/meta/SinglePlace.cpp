/*
 * Tracks who holds a place and mirrors it to one stored number: 0 when free, otherwise the egg's
 * level, or the level of the result while a merge is on. Taking, freeing and starting a merge each
 * save at once.
 */
#include "meta/SinglePlace.h"

#include "meta/SingleDragableObject.h"
#include "platform/storage/Prefs.h"

namespace coil {

void SinglePlace::Wake() {
    _placeSave += Owner().Name();
}

bool SinglePlace::CanMerge(const SingleDragableObject& egg) const {
    // Needs an egg to have been here, so callers test IsBusy first.
    return !IsMerging() && _currentObject->EggLevel == egg.EggLevel;
}

void SinglePlace::TakePlace(SingleDragableObject& egg) {
    _currentObject = egg;
    _isBusy = true;
    SavePlace();
}

void SinglePlace::FreePlace() {
    _isBusy = false;
    // Ends a merge as well; TakePlace leaves this level alone, so the place must be freed before
    // the result sits down.
    _mergeResultLevel = 0;
    SavePlace();
}

void SinglePlace::BeginMerge(int resultLevel) {
    _mergeResultLevel = resultLevel;
    SavePlace();
}

void SinglePlace::SelectPlace(bool needToSelect) {
    if (_isSelected == needToSelect) return;
    _isSelected = needToSelect;
    if (!_isBusy) return;
    if (needToSelect) {
        _currentObject->StartShaking();
    } else {
        _currentObject->StopShaking();
    }
}

int SinglePlace::GetSavedEggLevel() const {
    return Prefs::GetInt(_placeSave);
}

void SinglePlace::SavePlace() const {
    const int eggLevel = _isBusy ? _currentObject->EggLevel : 0;
    Prefs::SetInt(_placeSave, IsMerging() ? _mergeResultLevel : eggLevel);
}

}  // namespace coil
