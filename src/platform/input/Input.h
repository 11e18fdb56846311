#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <variant>
#include <vector>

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

// A finger, or the mouse while its button is held, from the frame of its press to that of its release.
struct Finger {
    enum class Phase { Pressed, Held, Released, Cancelled };

    bool IsDown() const { return phase == Phase::Pressed || phase == Phase::Held; }

    int id;
    Vec2 start;
    Vec2 position;
    Phase phase = Phase::Pressed;
};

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

    // Oldest first, with the mouse.
    static std::span<const Finger> Fingers() { return Instance().fingers; }
    // Positive away from the player.
    static float WheelNotches() { return Instance().wheelNotches; }

    void BeginFrame();
    // Cancels every finger and key in the next frame: their releases will go to another window.
    void LetGo();

private:
    using Keys = std::bitset<static_cast<size_t>(Key::Other) + 1>;

    void AgeFingers();
    // Each says false when the event has to wait for the next frame.
    bool Apply(const PointerEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const WheelEvent& event);
    const Finger* Pointer() const;

    std::vector<InputEvent> queue;
    std::vector<Finger> fingers;
    std::vector<Vec2> touches;
    std::optional<int> pointerId;
    Vec2 pointerPosition{};
    Keys heldKeys;
    Keys changedKeys;
    float wheelNotches = 0;
    bool lettingGo = false;
};

}  // namespace coil
