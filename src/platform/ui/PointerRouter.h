#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/Input.h"

namespace coil {

class Button;
class ScrollView;

// Gives each finger to what it came down on, for as long as it stays down: a button, a scroll view, or
// else the joystick, unless a popup that blocks play lies under it. One finger can thus steer while
// another taps. A button that has not settled loses the press.
class PointerRouter {
public:
    // Once a frame, after the input has been read.
    void Route();

private:
    struct Grip {
        int finger;
        Ref<Button> button;
        Ref<ScrollView> scrollView;
        bool steers = false;
        bool scrolls = false;
        Vec2 lastPosition;
    };

    static Grip Take(const Finger& finger);
    // Before the fingers: tells each button that takes presses where it is.
    static void WatchButtons();
    static void Scroll(Grip& grip, const Finger& finger);
    static void Press(Grip& grip, const Finger& finger);
    static void RollWheel();

    std::vector<Grip> grips;
};

}  // namespace coil
