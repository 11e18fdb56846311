/*
 * Merges a pair of eggs in timed steps. MergeEggs queues the pair, marks the place and starts the
 * animations. SpawnNewEgg later takes the head of the queue, removes its eggs and puts the result
 * on the freed place, and Celebrate counts the merge and pays experience. After a settling delay,
 * CheckIfCanMergeFurther tells the listeners.
 */
#include "meta/MergeController.h"

#include <set>

#include "meta/BestEggRewardedButton.h"
#include "meta/LevelUpController.h"
#include "meta/SingleDragableObject.h"
#include "meta/SinglePlace.h"
#include "meta/SpawnController.h"
#include "platform/storage/Prefs.h"

namespace coil {
namespace {

constexpr float kSettleSeconds = 0.3f;

// How often two eggs of that level have merged.
std::string MergeCountKey(int level) {
    return fmt::format("{}{}", MergeController::_eggsMerged, level);
}

int MergeCount(int level) {
    return std::max(Prefs::GetInt(MergeCountKey(level)), 0);
}

bool AnyEggsMatch() {
    std::set<int> levels;
    for (const auto egg : World::FindAll<SingleDragableObject>()) {
        // An insert is refused for a level already in the set, so the first pair ends the search.
        if (!levels.insert(egg->EggLevel).second) return true;
    }
    return false;
}

}  // namespace

void MergeController::Wake() {
    _spawnController = Owner().Get<SpawnController>();
    _levelUpController = Owner().Get<LevelUpController>();
    _bestEggRewardedButton = Owner().Get<BestEggRewardedButton>();
}

void MergeController::PhysicsStep() {
    for (const PendingMerge& merge : _pendingMerges) {
        merge.eggA->ExecuteEffect();
        merge.eggB->ExecuteEffect();
    }
}

void MergeController::MergeEggs(SingleDragableObject& egg1, SingleDragableObject& egg2, SinglePlace& place) {
    onEggsMergeStart.Raise();
    const int resultLevel = egg1.EggLevel + 1;
    _pendingMerges.push_back({place, resultLevel, egg1, egg2});
    place.BeginMerge(resultLevel);

    // Read before this merge is counted, which Celebrate does once the new egg is there.
    const bool isFirst = MergeCount(egg1.EggLevel) == 0;
    CallAfter(isFirst ? MergeAnimationLenght : LittleMergeAnimationLenght, [this] { SpawnNewEgg(); });
    if (isFirst) {
        egg1.MakeMergeAnimationA();
        egg2.MakeMergeAnimationB();
    } else {
        egg1.MakeLilMergeAnimationA();
        egg2.MakeLilMergeAnimationB();
    }
}

void MergeController::SpawnNewEgg() {
    // A copy, since popping the queue would leave a reference dangling.
    const PendingMerge merge = _pendingMerges.front();
    // Popped before the eggs are destroyed, so PhysicsStep cannot reach them through the queue.
    _pendingMerges.pop_front();
    merge.eggA->Owner().Destroy();
    merge.eggB->Owner().Destroy();
    merge.place->FreePlace();
    CallAfter(kSettleSeconds, [this] { CheckIfCanMergeFurther(); });
    Celebrate(_spawnController->SpawnAndReturnNewEgg(merge.resultLevel, *merge.place, false));
}

void MergeController::Celebrate(SingleDragableObject& result) {
    // Counts are kept under the level that merged, not the result: two eggs of level 3 that make a
    // 4 raise the count for 3.
    const int mergedLevel = result.EggLevel - 1;
    const int earlierMerges = MergeCount(mergedLevel);
    Prefs::SetInt(MergeCountKey(mergedLevel), SaturatingAdd(earlierMerges, 1));
    _levelUpController->AddEXP(result.EggLevel, _spawnController->GetBestEggNum(), earlierMerges == 0);
    if (earlierMerges > 0) return result.MakeLilMergeSpawnEffect();
    result.MakeMergeSpawnEffect();
    _bestEggRewardedButton->NewEgg();
}

void MergeController::CheckIfCanMergeFurther() {
    onEggsMerge.Raise();
    if (_spawnController->GetCollectedEggsAmount() == 0 && !AnyEggsMatch()) onMergeLimit.Raise();
}

}  // namespace coil
