#pragma once

#include "platform/core/Ref.h"
#include "playtest/player/Chart.h"

namespace coil::playtest {

class Hand;

// Takes the snake's head where it is wanted. Like a person, it makes up for its slow hand by steering from
// where the head is about to be.
class Helm {
public:
    explicit Helm(Hand& hand) : hand(hand) {}

    // Once a frame, before the others.
    void Look(const LevelStructure& level);

    const Chart& Map() const { return chart; }
    // Where the head will be when what is decided now takes effect.
    Vec2 Head() const { return head; }
    Vec2 Heading() const;
    float Speed() const;

    // Each of these steers for one frame.
    void Steer(Vec2 direction);
    // Round walls, at full speed.
    void HeadFor(Vec2 goal);
    // The same, but it stops within a distance of the goal, and says so.
    bool StopAt(Vec2 goal, float within);
    void Rest();

private:
    Hand& hand;
    Chart chart;
    Ref<const LevelStructure> charted;
    int chartedChanges = 0;
    Vec2 head{};
};

}  // namespace coil::playtest
