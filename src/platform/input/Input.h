#pragma once

#include <span>
#include <variant>

#include "platform/core/Current.h"
#include "platform/core/Math.h"

namespace coil {

enum class Key { Left, Right, Up, Down, W, A, S, D, O, Other };

// The mouse is one finger. Positions are screen points.
struct PointerEvent {
    enum class Phase { Down, Move, Up };
    static constexpr int kMouse = -1;

    Phase phase;
    Vec2 position;
    int finger = kMouse;
};

struct KeyEvent {
    Key key;
    bool down;
};

struct WheelEvent {
    float notches;
};

using InputEvent = std::variant<PointerEvent, KeyEvent, WheelEvent>;

// The pointer and the keys as they are in this frame. The pointer is the mouse or the first finger.
// A press and its release never fall in the same frame, so a quick tap is seen as both.
class Input : public Current<Input> {
public:
    static Vec2 PointerPosition();
    static bool PointerHeld();
    static bool PointerPressed();
    static bool PointerReleased();
    // The fingers on the screen, oldest first. The mouse is not among them.
    static std::span<const Vec2> Touches();

    static bool KeyHeld(Key key);
    static bool KeyPressed(Key key);
    static bool AnyKeyHeld();
    static bool AnyKeyPressed();

    // Queues an event for the next frame.
    static void Send(const InputEvent& event);
};

}  // namespace coil
