#pragma once

#include <string_view>

#include "playtest/player/Helm.h"
#include "playtest/player/Lasso.h"

namespace coil {
class Component;
class Egg;
}  // namespace coil

namespace coil::playtest {

// Plays a level: it hunts until the belly is full, cashes in, visits the upgrades, and leaves when it may.
// It decides from what it sees, so it can be set down anywhere.
class Pilot {
public:
    explicit Pilot(Hand& hand) : helm(hand) {}

    // Steers for one frame, and says what for.
    std::string_view Step();
    // Forgets what it was in the middle of.
    void Interrupt();
    bool IsLooping() const { return lasso && lasso->IsCircling(); }

private:
    enum class Errand { None, Deliver, Collect, Upgrade, FetchEgg, Leave, Hunt, Regroup, Wait };

    void Begin(Errand next, const LevelStructure& level);
    // Where the errand leads, if it leads anywhere in particular.
    std::optional<Vec2> GoalOf(const LevelStructure& level) const;
    Errand Choose(LevelStructure& level);
    Errand ChooseHunt(LevelStructure& level);
    // Each steers for one frame, and says false when there is no more to do.
    bool Run(LevelStructure& level);
    bool Deliver(const LevelStructure& level);
    bool Collect(const LevelStructure& level);
    bool Upgrade(const LevelStructure& level);
    bool FetchEgg();
    bool Leave(const LevelStructure& level);
    bool StandIn(const Component& zone);
    float Seconds() const;

    Helm helm;
    PreyFinder preyFinder;
    Errand errand = Errand::None;
    Errand lastErrand = Errand::None;
    double errandStart = 0;
    float patience = 0;
    std::optional<Lasso> lasso;
    // Loops begun since the count of those eaten last changed.
    int emptyLoops = 0;
    int eaten = 0;
    Ref<Egg> egg;
    // Stepping out of a zone that has fired, so as to come in again.
    bool steppingOut = false;
};

}  // namespace coil::playtest
