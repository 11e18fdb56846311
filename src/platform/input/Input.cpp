/*
 * Turns queued events into the state of one frame. Send appends to a queue; BeginFrame first ages
 * what the last frame left, then applies events in order until one has to wait. The static queries
 * read what BeginFrame left, so it has to run before them in each frame.
 */
#include "platform/input/Input.h"

#include <utility>

namespace coil {

Vec2 Input::PointerPosition() {
    return Instance().pointerPosition;
}

bool Input::PointerHeld() {
    const Finger* pointer = Instance().Pointer();
    return pointer && pointer->IsDown();
}

bool Input::PointerPressed() {
    const Finger* pointer = Instance().Pointer();
    return pointer && pointer->phase == Finger::Phase::Pressed;
}

bool Input::PointerReleased() {
    const Finger* pointer = Instance().Pointer();
    // Also true for a cancelled pointer, which is no longer down but stays listed for one frame.
    return pointer && !pointer->IsDown();
}

std::span<const Vec2> Input::Touches() {
    return Instance().touches;
}

bool Input::KeyHeld(Key key) {
    return Instance().heldKeys[static_cast<size_t>(key)];
}

bool Input::KeyPressed(Key key) {
    return KeyHeld(key) && Instance().changedKeys[static_cast<size_t>(key)];
}

bool Input::AnyKeyHeld() {
    return Instance().heldKeys.any();
}

bool Input::AnyKeyPressed() {
    return (Instance().heldKeys & Instance().changedKeys).any();
}

void Input::Send(const InputEvent& event) {
    Instance().queue.push_back(event);
}

void Input::BeginFrame() {
    AgeFingers();
    changedKeys.reset();
    // AgeFingers reads the flag too, so it is cleared only after that call. The keys let go here
    // are not marked as changed.
    if (std::exchange(lettingGo, false)) heldKeys.reset();
    wheelNotches = 0;

    auto next = queue.begin();
    // An event that has to wait holds back all that follow, which keeps their order. For a tap
    // queued as Down, Up, this frame takes the Down and stops at the Up; the next turns Pressed
    // into Held and then takes the Up.
    while (next != queue.end() && std::visit([this](const auto& event) { return Apply(event); }, *next)) {
        ++next;
    }
    queue.erase(queue.begin(), next);

    touches.clear();
    for (const Finger& finger : fingers) {
        if (finger.IsDown() && finger.id != PointerEvent::kMouse) touches.push_back(finger.position);
    }
}

void Input::LetGo() {
    queue.clear();
    lettingGo = true;
}

void Input::AgeFingers() {
    std::erase_if(fingers, [](const Finger& finger) { return !finger.IsDown(); });
    for (Finger& finger : fingers) finger.phase = lettingGo ? Finger::Phase::Cancelled : Finger::Phase::Held;
    // Runs after the erasing, so the pointer's id outlives its release by one frame. Other fingers
    // still down do not take over; the next new press does.
    if (!Pointer()) pointerId.reset();
}

bool Input::Apply(const PointerEvent& event) {
    const auto finger = std::ranges::find(fingers, event.finger, &Finger::id);
    if (finger != fingers.end()) {
        const bool lifts = event.phase == PointerEvent::Phase::Up;
        if (!finger->IsDown() || (lifts && finger->phase == Finger::Phase::Pressed)) return false;
        finger->position = event.position;
        if (lifts) finger->phase = Finger::Phase::Released;
    } else if (event.phase == PointerEvent::Phase::Down) {
        // The id still names the lifted pointer. Waiting a frame lets AgeFingers clear it, so that
        // this press can become the pointer.
        if (PointerReleased()) return false;
        if (!pointerId) pointerId = event.finger;
        fingers.push_back({event.finger, event.position, event.position});
    }
    // With no pointer down, the mouse moves the position by hovering. While finger 0 is the
    // pointer, mouse moves leave it alone.
    if (event.finger == pointerId.value_or(PointerEvent::kMouse)) pointerPosition = event.position;
    return true;
}

bool Input::Apply(const KeyEvent& event) {
    const auto key = static_cast<size_t>(event.key);
    if (heldKeys[key] == event.down) return true;
    // A key changes at most once a frame, so held and changed together mean pressed in this frame.
    if (changedKeys[key]) return false;
    heldKeys[key] = event.down;
    changedKeys[key] = true;
    return true;
}

bool Input::Apply(const WheelEvent& event) {
    wheelNotches += event.notches;
    return true;
}

const Finger* Input::Pointer() const {
    // An empty pointerId equals no id, which gives null. The result points into the list and holds
    // only until that changes.
    const auto found =
        std::ranges::find_if(fingers, [this](const Finger& finger) { return finger.id == pointerId; });
    return found != fingers.end() ? &*found : nullptr;
}

}  // namespace coil
