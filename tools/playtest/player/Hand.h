#pragma once

#include <deque>

#include "platform/input/Input.h"

namespace coil::playtest {

// The player's one finger, and its only way into the game. It is as slow as a person's: all that it is told
// happens a reaction time later, the stick turns at a limited rate, and a tap takes a moment.
class Hand {
public:
    static constexpr float kReactionSeconds = 0.15f;
    static constexpr float kTurnRate = Radians(540);

    // These three are for one frame. Holds the stick, and turns it toward a direction.
    void Steer(Vec2 direction);
    // Lets go, and gets ready to set off in a direction.
    void Aim(Vec2 direction);
    void Rest();

    // In screen points.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    // A tap or a drag is under way.
    bool IsBusy() const;

    Vec2 Heading() const { return heading; }
    // How far the steering that is still on its way will carry something that moves at unit speed.
    Vec2 Drift() const;

    // Before every frame: sends the game what has become due.
    void Step();
    // Drops all that is on its way, and lets go at once of every finger and key, whoever put it down.
    void Withdraw();

private:
    struct Motion {
        double due;
        PointerEvent event;
        // Zero unless it steers.
        Vec2 stick;
    };

    void Plan(float extraSeconds, PointerEvent::Phase phase, Vec2 point, Vec2 stick = {});
    // Says whether it has got there.
    bool TurnToward(Vec2 direction);
    void TakeStick();

    std::deque<Motion> planned;
    double busyUntil = 0;
    Vec2 heading{0, 1};
    // Where the finger took the stick, while it means to hold it.
    std::optional<Vec2> grip;
    float reach = 0;
    Vec2 sentStick{};
};

}  // namespace coil::playtest
