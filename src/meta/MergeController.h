#pragma once

#include <deque>
#include <string_view>

#include "platform/core/CallbackList.h"
#include "platform/scene/Object.h"

namespace coil {

class BestEggRewardedButton;
class LevelUpController;
class SingleDragableObject;
class SinglePlace;
class SpawnController;

// Turns two eggs of one level into one of the next, once their animation has played.
class MergeController : public Component {
public:
    // Followed by a level, the key of its merge count.
    static constexpr std::string_view _eggsMerged = "eggsMerged";

    // `egg1` was dropped on `egg2`, which sits on the place.
    void MergeEggs(SingleDragableObject& egg1, SingleDragableObject& egg2, SinglePlace& place);
    bool IsMerging() const { return !_pendingMerges.empty(); }

    void Wake() override;
    void PhysicsStep() override;

    // In seconds, for the first merge of a level and for the later ones.
    float MergeAnimationLenght = 1;
    float LittleMergeAnimationLenght = 0.3f;

    CallbackList<> onEggsMergeStart;
    CallbackList<> onEggsMerge;
    // No two eggs match, and the inventory is empty.
    CallbackList<> onMergeLimit;

private:
    struct PendingMerge {
        Ref<SinglePlace> place;
        int resultLevel;
        Ref<SingleDragableObject> eggA, eggB;
    };

    // Completes the oldest pending merge.
    void SpawnNewEgg();
    void Celebrate(SingleDragableObject& result);
    void CheckIfCanMergeFurther();

    Ref<SpawnController> _spawnController;
    Ref<LevelUpController> _levelUpController;
    Ref<BestEggRewardedButton> _bestEggRewardedButton;
    std::deque<PendingMerge> _pendingMerges;
};

}  // namespace coil
