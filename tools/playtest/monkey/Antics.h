#pragma once

#include <deque>
#include <functional>

#include "platform/input/Input.h"
#include "playtest/monkey/Targets.h"

namespace coil::playtest {

class Playtest;

// All that a careless hand and a busy phone can do to a game, in random order.
class Antics {
public:
    Antics(Playtest& playtest, std::uint64_t seed) : playtest(playtest), random(seed) {}

    // Runs one frame, or sends one event or notice.
    void Step();
    // Between two antics the game has the focus and is not paused. Fingers and keys may be left down.
    bool IsBetweenAntics() const { return script.empty(); }
    // Steps for so many seconds, and on to the end of that antic.
    void KeepUp(float seconds);

private:
    void PlanNext();
    void Tap();
    void DoubleTap();
    void TwoFingerTap();
    void SlipOff();
    void Drag();
    void DragEgg();
    void Steer();
    void Wander();
    void LeaveFingerDown();
    void PressKey();
    void RollWheel();
    void SkipVideo();
    void LoseFocus();
    void GoAway();
    void SetClock();
    void Stutter();
    void Resize();
    void Idle();
    void LetPlayerHaveAGo();

    // These add to the script.
    void Send(const InputEvent& event);
    void Touch(PointerEvent::Phase phase, Vec2 point, int finger);
    void TapAt(Vec2 point);
    void DragBetween(Vec2 from, Vec2 to, int mostFramesHeld);
    void WaitUpTo(int frames);

    bool OneIn(int chances) { return random.Below(chances) == 0; }
    int AnyFinger();

    Playtest& playtest;
    RandomStream random;
    Targets targets{random};
    std::deque<std::function<void()>> script;
};

}  // namespace coil::playtest
