#include "playtest/player/Pilot.h"

#include "economy/eggs/Egg.h"
#include "economy/upgrades/UpgradePopup.h"
#include "levels/CameraFollow.h"
#include "levels/DeliverTrigger.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/LevelEvent.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "levels/Money.h"
#include "levels/MoneyMachine.h"
#include "levels/NextLevelTrigger.h"
#include "levels/UpgradeTrigger.h"
#include "platform/core/Time.h"
#include "playtest/player/Plane.h"
#include "playtest/player/Shopping.h"
#include "snake/Snake.h"
#include "snake/SnakeMovement.h"
#include "snake/SnakeSize.h"
#include "ui/tutorial/Tutorial.h"

namespace coil::playtest {
namespace {

// An errand that has taken this long, besides the walk to where it leads, is thought over.
constexpr float kPatienceSeconds = 20;
// The way round walls is longer than the straight line.
constexpr float kDetour = 1.5f;
constexpr float kWaitSeconds = 0.5f;
constexpr int kMostEmptyLoops = 5;
// In the level's units.
constexpr float kInsideZone = 0.6f;
constexpr float kOutsideZone = 3;

int Bones() {
    return Snake::Require().snakeBelly->BoneCount();
}

bool IsComplete(const LevelStructure& level) {
    return level.enemyLevelSetup->nextLevelPrefab->IsActive();
}

// Events fire at the drop-off, once the belly is empty.
bool IsEventDue(const LevelStructure& level) {
    return !IsComplete(level) && std::ranges::any_of(level.levelEvents, [&](Ref<LevelEvent> event) {
        return !event->Reached() && level.enemyLevelSetup->GetRatio() >= event->percentage;
    });
}

bool TutorialSaysDeliver() {
    using State = Tutorial::TutorialState;
    const State state = Tutorial::Find().IsSome() ? Tutorial::Require().currentState : State::Finish;
    return state == State::NextLevel || state == State::Deliver;
}

// A boss takes its hits whatever is in the belly.
bool IsStuffed(const LevelStructure& level) {
    return level.deliver && !level.enemyLevelSetup->IsBoss() && Snake::Require().CapacityFull();
}

bool ShouldDeliver(const LevelStructure& level) {
    return IsStuffed(level) || IsEventDue(level) || (Bones() > 0 && TutorialSaysDeliver());
}

std::optional<Vec2> NearestBills(const LevelStructure& level, Vec2 head) {
    std::optional<Vec2> nearest;
    for (const Ref<MoneyPile> pile : level.deliver->moneyMachine->moneyPile) {
        if (pile->pileCount <= 0) continue;
        if (!nearest || Distance(OnMap(*pile), head) < Distance(*nearest, head)) nearest = OnMap(*pile);
    }
    return nearest;
}

Ref<Egg> EggInReach(const Chart& map) {
    for (const Ref<Egg> egg : World::FindAll<Egg>()) {
        if (egg->active && map.Reaches(OnMap(*egg))) return egg;
    }
    return {};
}

// Between levels the snake goes by itself, and during a pan it is out of sight.
bool CanSteer() {
    return LevelLoaderAsync::Require().LevelReady() && !Snake::Require().snakeMovement->blockInput &&
           !CameraFollow::Require().tutorial;
}

}  // namespace

std::string_view Pilot::Step() {
    if (!CanSteer()) {
        Interrupt();
        helm.Rest();
        return "watching";
    }
    LevelStructure& level = *LevelLoaderAsync::Require().currentLevelStructure;
    helm.Look(level);
    if (Seconds() > patience || !Run(level)) {
        Begin(Choose(level), level);
        if (!Run(level)) helm.Rest();
    }
    constexpr std::array kNames{"idle",    "delivering", "collecting", "upgrading", "egg",
                                "leaving", "hunting",    "regrouping", "waiting"};
    return lasso && lasso->IsClosing() ? "looping" : kNames[static_cast<size_t>(errand)];
}

// What was cut short was not tried, so it may be chosen again.
void Pilot::Interrupt() {
    if (errand != Errand::None) lastErrand = Errand::None;
    errand = Errand::None;
    lasso.reset();
}

void Pilot::Begin(Errand next, const LevelStructure& level) {
    lastErrand = errand = next;
    errandStart = Time::Now();
    steppingOut = false;
    // In a level that has outgrown the snake, the walk to a zone alone can take minutes, and so can the
    // unloading of a large belly, a bone at each physics step.
    const std::optional<Vec2> goal = GoalOf(level);
    const float walk = goal ? kDetour * Distance(helm.Head(), *goal) / std::max(helm.Speed(), 1.0f) : 0;
    const float unloading = next == Errand::Deliver ? static_cast<float>(Bones()) * Time::FixedStep() : 0;
    patience = kPatienceSeconds + walk + unloading;
}

std::optional<Vec2> Pilot::GoalOf(const LevelStructure& level) const {
    switch (errand) {
        case Errand::Deliver:
        case Errand::Regroup: return OnMap(*level.deliver);
        case Errand::Collect: return NearestBills(level, helm.Head());
        case Errand::Upgrade: return OnMap(*level.upgrade);
        case Errand::FetchEgg: return egg ? std::optional(OnMap(*egg)) : std::nullopt;
        case Errand::Leave:
            return OnMap(*level.enemyLevelSetup->nextLevelPrefab->GetInChildren<NextLevelTrigger>());
        case Errand::None:
        case Errand::Hunt:
        case Errand::Wait: return std::nullopt;
    }
    return std::nullopt;
}

float Pilot::Seconds() const {
    return static_cast<float>(Time::Now() - errandStart);
}

// What the level can be completed without is never tried twice in a row, so it holds nothing up.
Pilot::Errand Pilot::Choose(LevelStructure& level) {
    lasso.reset();
    const bool cashingIn = Bones() == 0 && lastErrand != Errand::Upgrade;
    if (level.deliver && lastErrand != Errand::Collect && NearestBills(level, helm.Head())) {
        return Errand::Collect;
    }
    if (level.upgrade && cashingIn && NextPurchase()) return Errand::Upgrade;
    if (lastErrand != Errand::FetchEgg && (egg = EggInReach(helm.Map()))) return Errand::FetchEgg;
    if (level.deliver && ShouldDeliver(level)) return Errand::Deliver;
    if (IsComplete(level)) return Errand::Leave;
    return ChooseHunt(level);
}

Pilot::Errand Pilot::ChooseHunt(LevelStructure& level) {
    if (std::exchange(eaten, level.enemyLevelSetup->ate) != level.enemyLevelSetup->ate) emptyLoops = 0;
    // No loop gets behind a crowd that has been driven into a corner, but it walks home while the snake
    // rests.
    if (emptyLoops >= kMostEmptyLoops && level.deliver && !level.enemyLevelSetup->IsBoss()) {
        emptyLoops = 0;
        return Errand::Regroup;
    }
    Group group = preyFinder.BestGroup(level, helm, Lasso::Radius());
    if (group.empty()) return Errand::Wait;
    lasso.emplace(std::move(group));
    ++emptyLoops;
    return Errand::Hunt;
}

bool Pilot::Run(LevelStructure& level) {
    switch (errand) {
        case Errand::None: return false;
        case Errand::Deliver: return Deliver(level);
        case Errand::Collect: return Collect(level);
        case Errand::Upgrade: return Upgrade(level);
        case Errand::FetchEgg: return FetchEgg();
        case Errand::Leave: return Leave(level);
        case Errand::Hunt: return !IsComplete(level) && !IsStuffed(level) && lasso->Step(helm);
        case Errand::Regroup: StandIn(*level.deliver); return true;
        case Errand::Wait: helm.Rest(); return Seconds() < kWaitSeconds;
    }
    return false;
}

bool Pilot::Deliver(const LevelStructure& level) {
    if (Bones() == 0 && !IsEventDue(level)) return false;
    StandIn(*level.deliver);
    return true;
}

bool Pilot::Collect(const LevelStructure& level) {
    const std::optional<Vec2> bills = NearestBills(level, helm.Head());
    if (bills) helm.StopAt(*bills, Snake::Require().HeadScale() / 2);
    return bills.has_value();
}

bool Pilot::Upgrade(const LevelStructure& level) {
    const std::optional<size_t> row = NextPurchase();
    if (!row) return false;
    const Vec2 away = helm.Head() - OnMap(*level.upgrade);
    const bool outside = Length(away) > kOutsideZone * level.Owner().LocalScale().x;
    if (steppingOut && !outside) {
        helm.HeadFor(OnMap(level));
        return true;
    }
    const bool needsReopening = !UpgradePopup::instance->isOpen || IsRowOutOfDate(*row);
    steppingOut = StandIn(*level.upgrade) && level.upgrade->blocked && needsReopening &&
                  helm.Head() == OnMap(Snake::Require());
    return true;
}

bool Pilot::FetchEgg() {
    if (!egg || !egg->Owner().IsActive() || !egg->active) return false;
    helm.StopAt(OnMap(*egg), Snake::Require().HeadScale() / 2);
    return true;
}

bool Pilot::Leave(const LevelStructure& level) {
    StandIn(*level.enemyLevelSetup->nextLevelPrefab->GetInChildren<NextLevelTrigger>());
    return true;
}

bool Pilot::StandIn(const Component& zone) {
    return helm.StopAt(OnMap(zone), kInsideZone * zone.Owner().Root().LocalScale().x);
}

}  // namespace coil::playtest
