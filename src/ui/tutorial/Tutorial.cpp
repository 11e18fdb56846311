/*
 * Runs the tutorial as a state machine. Each frame places the arrow, stores the current state and
 * runs its step, which may move on through GoTo or WaitFor. Progress is read from the bones in the
 * belly, the coins and the upgrade levels rather than from events. Without a snake nothing runs,
 * as the arrow is placed from its position.
 */
#include "ui/tutorial/Tutorial.h"

#include "crowd/Eatable.h"
#include "economy/coins/CoinManager.h"
#include "economy/upgrades/UpgradePopup.h"
#include "levels/DeliverTrigger.h"
#include "levels/MoneyMachine.h"
#include "levels/UpgradeTrigger.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphics.h"
#include "services/AnalyticsManager.h"
#include "snake/Snake.h"
#include "snake/SnakeSize.h"
#include "ui/screens/InGameScreen.h"

namespace coil {
namespace {

constexpr std::string_view kLoopHint = "圈住敌人";
constexpr std::string_view kCollectHint = "收集货币";

// A player with more than this is no beginner.
constexpr int kBeginnerCoins = 80;
// Both counts are totals in the belly: 5 bones end the first group's step, and 3 more reach the 8
// that end the second's.
constexpr int kFirstGroupBones = 5;
constexpr int kBothGroupsBones = 8;
// Reaching this many coins ends the money step, and falling below it ends the upgrade step.
constexpr int kFirstUpgradePrice = 15;
constexpr float kWaitSeconds = 0.5f;
// The arrow hides this close to its target, and this far short of the way out.
constexpr float kNearTarget = 3;
constexpr float kNearExit = 5;

int Coins() {
    return CoinManager::Instance().coinCurrency.Get();
}

int Bones() {
    return Snake::Require().snakeBelly->BoneCount();
}

void Say(std::string_view hint) {
    InGameScreen::instance->tutorialText->SetText(hint);
}

// Gives the object that carries the first zone of this type, or null, on which the steps try again
// in the next frame.
template <class Zone>
Ref<Object> FindZone() {
    const Ref<Zone> zone = World::FindFirst<Zone>();
    return zone ? &zone->Owner() : nullptr;
}

Ref<Object> FindBills() {
    const Ref<MoneyMachine> machine = World::FindFirst<MoneyMachine>();
    return machine ? machine->finalPosition : nullptr;
}

}  // namespace

bool Tutorial::IsDueAfterFirstLevel() {
    if (Find().IsSome()) return false;
    // The stored values 4 to 7 qualify, and a finished tutorial, stored as 8, does not.
    const int stored = Prefs::GetInt(kStateKey);
    return stored >= static_cast<int>(TutorialState::NextLevel) &&
           stored < static_cast<int>(TutorialState::Finish);
}

void Tutorial::Wake() {
    // The steps after NextLevel play in a later level, so this object has to survive the change of
    // scene.
    Owner().KeepAcrossScenes();
    // RunState throws on a value outside the enum, so a stored 12 is read as 8 and a stored -3 as
    // 0.
    const int stored = std::clamp(currentTutorialState.Get(), 0, static_cast<int>(TutorialState::Finish));
    currentState = static_cast<TutorialState>(stored);
    // The level cannot be completed without the second group, so one that has had its turn stays. Past the
    // first level there is none.
    if (TutorialEnemies2) TutorialEnemies2->SetActive(currentState > TutorialState::CollectBonesPart2);
}

void Tutorial::FrameStep() {
    if (!Snake::Find().IsSome()) return;
    PlaceArrow();
    // Stored before the step runs, so a state that a step chooses is saved in the next frame.
    // Finish is thus saved just before its step disables the component.
    currentTutorialState.Set(static_cast<int>(currentState));
    RunState();
}

// The head may move after this component's frame step.
void Tutorial::LateStep() {
    if (Snake::Find().IsSome()) PlaceArrow();
}

void Tutorial::RunState() {
    switch (currentState) {
        case TutorialState::Nothing: return StepNothing();
        case TutorialState::Wait: return StepWait();
        case TutorialState::CollectBones: return StepCollectBones();
        case TutorialState::CollectBonesPart2: return StepCollectBonesPart2();
        case TutorialState::NextLevel: return StepNextLevel();
        case TutorialState::Deliver: return StepDeliver();
        case TutorialState::GrabMoney: return StepGrabMoney();
        case TutorialState::Upgrade: return StepUpgrade();
        case TutorialState::Finish: return StepFinish();
    }
    throw Error("Tutorial state {} is out of range", static_cast<int>(currentState));
}

void Tutorial::StepNothing() {
    Say({});
    arrow->SetActive(false);
    // With 80 coins or fewer the lessons begin. With 81 or more the state stays as it is, and only
    // the second group is brought out.
    if (Coins() <= kBeginnerCoins) {
        WaitFor(TutorialState::CollectBones);
    } else {
        ShowSecondGroup();
    }
}

void Tutorial::StepWait() {
    t += Time::Delta();
    Say({});
    // The arrow stays hidden during the pause, and the next state's step first runs in the frame
    // after it ends.
    arrow->SetActive(t >= kWaitSeconds);
    if (t >= kWaitSeconds) currentState = nextState;
}

void Tutorial::StepCollectBones() {
    Say(kLoopHint);
    PointAt(TutorialEnemies1);
    // A damaged save may have lost the bones of those already eaten.
    const bool noneLeft = !TutorialEnemies1 || !TutorialEnemies1->GetInChildren<Eatable>();
    if (Bones() >= kFirstGroupBones || noneLeft) GoTo(TutorialState::CollectBonesPart2);
}

void Tutorial::StepCollectBonesPart2() {
    // Needed for a game resumed in this state too, because Wake leaves the group hidden then.
    ShowSecondGroup();
    Say({});
    PointAt(TutorialEnemies2);
    if (Bones() >= kBothGroupsBones) GoTo(TutorialState::NextLevel);
}

void Tutorial::StepNextLevel() {
    // The way out goes with the first level, so an empty reference means that the level has been
    // left.
    if (!NextLevel) return GoTo(TutorialState::Deliver);
    // Only the way along z counts: with the exit at z 40, the arrow shows while its own z is below
    // 35.
    arrow->SetActive(arrow->Position().z + kNearExit < NextLevel->Position().z);
    arrow->LookAt(NextLevel->Position());
}

void Tutorial::StepDeliver() {
    // The zone is looked up each frame until it is found, and then kept. Until then the step ends
    // early and cannot move on.
    if (!DeliverArea) DeliverArea = FindZone<DeliverTrigger>();
    if (!DeliverArea) return;
    Say({});
    PointAt(DeliverArea);
    // An empty belly is the sign of delivery, so a player who comes here without bones moves on at
    // once.
    if (Bones() <= 0) WaitFor(TutorialState::GrabMoney);
}

void Tutorial::StepGrabMoney() {
    if (!MoneyArea) MoneyArea = FindBills();
    if (!MoneyArea) return;
    Say(kCollectHint);
    PointAt(MoneyArea);
    if (Coins() >= kFirstUpgradePrice) GoTo(TutorialState::Upgrade);
}

void Tutorial::StepUpgrade() {
    if (!UpgradeArea) UpgradeArea = FindZone<UpgradeTrigger>();
    if (!UpgradeArea) return;
    Say({});
    PointAt(UpgradeArea);
    // Fewer than 15 coins suggests that some were spent. The second test catches a purchase that
    // leaves enough, say 40 coins going down to 25.
    if (Coins() < kFirstUpgradePrice || HasAnyUpgrade()) GoTo(TutorialState::Finish);
}

void Tutorial::StepFinish() {
    arrow->SetActive(false);
    // The state is Finish by now, so TutoFinished already answers true to the listeners and to the
    // screen shown next.
    onTutorialFinished.Raise();
    // Shown anew, the screen offers what it held back during the tutorial.
    InGameScreen::instance->Show();
    // Otherwise this step would run again in each frame, raising the callback and showing the
    // screen every time.
    SetEnabled(false);
    Say({});
}

void Tutorial::GoTo(TutorialState state) {
    currentState = state;
    AnalyticsManager::Instance().TutorialAnalytics(state);
}

// Reports the state that is to follow, not the wait itself, and does so as the pause begins.
void Tutorial::WaitFor(TutorialState state) {
    currentState = TutorialState::Wait;
    nextState = state;
    AnalyticsManager::Instance().TutorialAnalytics(state);
    // An earlier wait leaves this at 0.5 or more, which would end the new one on its first step.
    t = 0;
}

void Tutorial::ShowSecondGroup() {
    if (TutorialEnemies2) TutorialEnemies2->SetActive(true);
}

void Tutorial::PlaceArrow() {
    arrow->SetPosition(Snake::Require().Owner().Position() + arrowOffset);
}

void Tutorial::PointAt(Ref<Object> target) {
    // The distance is measured from the arrow, offset included, which is why FrameStep places the
    // arrow before it runs the step.
    arrow->SetActive(target && ShowArrow(*arrow, *target));
    if (target) arrow->LookAt(target->Position());
}

bool Tutorial::ShowArrow(const Object& player, const Object& target) const {
    return Distance(player.Position(), target.Position()) >= kNearTarget;
}

bool Tutorial::HasAnyUpgrade() const {
    return UpgradePopup::instance->TotalLevels() > 1;
}

}  // namespace coil
