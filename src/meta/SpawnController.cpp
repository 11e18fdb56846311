/*
 * Puts eggs on the board, whether restored from the save, taken from the collected ones or placed
 * by the tutorial plan. All these ways meet in CreateEgg, which seats the egg, and thereby saves
 * it, and raises the best level. The collected count, the tutorial progress and the best level are
 * read from storage each time instead of being kept in members. Start must find the places and the
 * drag controller before anything can be spawned.
 */
#include "meta/SpawnController.h"

#include "foundation/VibrationManager.h"
#include "meta/DragController.h"
#include "meta/SingleDragableObject.h"
#include "meta/SinglePlace.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"

namespace coil {

void SpawnController::Start() {
    _allPlaces = World::FindAll<SinglePlace>();
    _dragController = Owner().Get<DragController>();
    // Saved eggs come back before automatic spawning starts, so a new egg cannot take a place
    // whose own egg is still to be restored.
    for (const Ref<SinglePlace> place : _allPlaces) RestoreEgg(*place);
    onStartEggsSpawn.Raise();
    if (_isAutoSpawn) AutoSpawnEgg();
}

// It also counts toward the best egg, as it may be the result of a merge that was cut short.
void SpawnController::RestoreEgg(SinglePlace& place) {
    const int level = place.GetSavedEggLevel();
    if (level > 0) SpawnAndReturnNewEgg(level, place, true);
    if (level < 0) place.FreePlace();
}

void SpawnController::SpawnCollectedEgg() {
    if (GetCollectedEggsAmount() == 0) return;
    // With three planned places and the start egg already down, the next two collected eggs follow
    // the plan and later ones go to random places.
    if (TutorialSpawnsDone() < _tutorialSpawnPlaces.size()) {
        SpawnTutorialEgg(false);
    } else {
        SpawnNewEgg(1, true);
    }
}

void SpawnController::SpawnStartTutorialEgg() {
    if (TutorialSpawnsDone() == 0 && !_tutorialSpawnPlaces.empty()) SpawnTutorialEgg(true);
}

void SpawnController::SpawnTutorialEgg(bool isFirstEgg) {
    if (!CanPlaceEgg()) return;
    const size_t done = TutorialSpawnsDone();
    SinglePlace& planned = *_tutorialSpawnPlaces.at(done);
    // A planned place may have been filled by dragging, and then any free one serves.
    CreateEgg(_tutorialEgg, 1, planned.IsBusy() ? RandomFreePlace() : planned).MakeSpawnEffect();
    Prefs::SetInt(_eggsSpawned, static_cast<int>(done) + 1);
    // The start egg is a gift: it uses up no collected egg.
    if (isFirstEgg) return;
    VibrationManager::Instance().SmallVibration();
    TakeEggFromInventory();
}

void SpawnController::SpawnNewEgg(int eggNum, bool needToMakeSpawnEffect) {
    VibrationManager::Instance().SmallVibration();
    if (!CanPlaceEgg()) return;
    // Does nothing when none are collected, so automatic spawning works with an empty inventory.
    TakeEggFromInventory();
    SpawnAndReturnNewEgg(eggNum, RandomFreePlace(), needToMakeSpawnEffect);
}

SingleDragableObject& SpawnController::SpawnAndReturnNewEgg(int eggNum, SinglePlace& place,
                                                            bool needToMakeSpawnEffect) {
    SingleDragableObject& egg = CreateEgg(GetEggByLevel(eggNum), LevelInPack(eggNum), place);
    if (needToMakeSpawnEffect) egg.MakeSpawnEffect();
    return egg;
}

SingleDragableObject& SpawnController::CreateEgg(const EggTemplate& kind, int level, SinglePlace& place) {
    SingleDragableObject& egg = kind.Copy({place.GetSpawnPosition(), kNoRotation, ParentTransform});
    // The level must be set before the egg sits down, because taking the place saves it; a level
    // still at 0 would be stored as an empty place.
    egg.SetEggLvl(level);
    egg.SitOn(place);
    SaveBestEgg(level);
    return egg;
}

void SpawnController::AutoSpawnEgg() {
    SpawnNewEgg(1, true);
    CallAfter(Random::Range(1, 2), [this] { AutoSpawnEgg(); });
}

// The home of a dragged egg only looks free.
bool SpawnController::CanPlaceEgg() const {
    return !_dragController->IsDraging() && HasFreeSpace();
}

bool SpawnController::HasFreeSpace() const {
    return std::ranges::any_of(_allPlaces, [](Ref<SinglePlace> place) { return !place->IsBusy(); });
}

SinglePlace& SpawnController::RandomFreePlace() {
    _freePlaces = _allPlaces;
    std::erase_if(_freePlaces, [](Ref<SinglePlace> place) { return place->IsBusy(); });
    // Callers check CanPlaceEgg first, so there is at least one place to pick from.
    return *Random::Pick(_freePlaces);
}

const SpawnController::EggPack& SpawnController::GetEggPack() const {
    switch (_eggPackNum) {
        case 2: return SecondEggsOptions;
        case 3: return ThirdEggsOptions;
        default: return EggsOptions;
    }
}

const SpawnController::EggTemplate& SpawnController::GetEggByLevel(int num) const {
    // Levels count from 1 and the pack from 0, so level 1 is entry 0.
    return GetEggPack().at(LevelInPack(num) - 1);
}

int SpawnController::GetBestEggNum() const {
    // Stays one below the top: with a top level of 8, a stored 8 is reported as 7.
    return std::clamp(Prefs::GetInt(_bestEgg), 0, TopLevel() - 1);
}

void SpawnController::SaveBestEgg(int eggNum) {
    Prefs::SetInt(_bestEgg, std::max(Prefs::GetInt(_bestEgg), eggNum));
}

size_t SpawnController::TutorialSpawnsDone() const {
    // A negative count would turn into a huge unsigned number and skip the whole plan.
    return std::max(Prefs::GetInt(_eggsSpawned), 0);
}

int SpawnController::GetCollectedEggsAmount() const {
    return std::max(Prefs::GetInt(_eggInventory), 0);
}

void SpawnController::AddEggToInventory(int amount) {
    Prefs::SetInt(_eggInventory, SaturatingAdd(GetCollectedEggsAmount(), amount));
}

void SpawnController::TakeEggFromInventory() {
    if (GetCollectedEggsAmount() > 0) AddEggToInventory(-1);
}

void SpawnController::ResetSavedData() {
    // Clears all stored values, not just those of this class, so the tutorial marks go too.
    Prefs::DeleteAll();
}

}  // namespace coil
