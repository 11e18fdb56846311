#pragma once

#include <string_view>

#include "platform/core/CallbackList.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/storage/PrefValue.h"

namespace coil {

// Teaches the first play with an arrow over the snake: loop two groups, move on, deliver, collect, upgrade.
// It arrives with the first level and outlives it. A game that stopped after the first level had been left
// starts in a later one, which brings the tutorial along so that it can finish.
class Tutorial : public SceneSingleton<Tutorial> {
public:
    enum class TutorialState {
        Nothing = 0,
        Wait = 1,
        CollectBones = 2,
        CollectBonesPart2 = 3,
        NextLevel = 4,
        Deliver = 5,
        GrabMoney = 6,
        Upgrade = 7,
        Finish = 8,
    };

    // Whether a level that is being built must bring the tutorial: none is running, and the stored state is
    // one that comes after the first level.
    static bool IsDueAfterFirstLevel();

    bool TutoFinished() const { return currentState == TutorialState::Finish; }
    // Whether the target is far enough to need pointing at.
    bool ShowArrow(const Object& player, const Object& target) const;
    bool HasAnyUpgrade() const;

    void Wake() override;
    void FrameStep() override;
    void LateStep() override;

    Vec3 arrowOffset{};
    Ref<Object> arrow;
    // Looked up in the current level when they are empty.
    Ref<Object> DeliverArea;
    Ref<Object> MoneyArea;
    Ref<Object> UpgradeArea;
    Ref<Object> TutorialEnemies1;
    // Hidden until the first group is caught.
    Ref<Object> TutorialEnemies2;
    // The way out of the first level, which goes with that level.
    Ref<Object> NextLevel;
    TutorialState currentState = TutorialState::Nothing;
    // What follows a `Wait`.
    TutorialState nextState = TutorialState::Nothing;
    CallbackList<> onTutorialFinished;

    // Landmarks that a scene may note; no step needs them.
    Ref<Object> ArenaArea;
    Ref<Object> MoneyMachine;
    Ref<Object> UpgradeMachine;

private:
    static constexpr std::string_view kStateKey = "TUTORIAL";

    void RunState();
    void StepNothing();
    void StepWait();
    void StepCollectBones();
    void StepCollectBonesPart2();
    void StepNextLevel();
    void StepDeliver();
    void StepGrabMoney();
    void StepUpgrade();
    void StepFinish();
    void GoTo(TutorialState state);
    void WaitFor(TutorialState state);
    void ShowSecondGroup();
    void PlaceArrow();
    void PointAt(Ref<Object> target);

    PrefValue<int> currentTutorialState{std::string(kStateKey)};
    // The time spent in this `Wait`.
    float t = 0;
};

}  // namespace coil
