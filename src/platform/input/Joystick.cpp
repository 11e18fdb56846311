/*
 * Combines a finger's drag and the steering keys into one pair of axes. Steer writes them on the
 * first joystick in the roster, and the static queries read them from the same one. Release clears
 * the axes and the steering finger and hides the stick, but leaves muted keys muted.
 */
#include "platform/input/Joystick.h"

#include "platform/scene/Roster.h"
#include "platform/ui/Canvas.h"

namespace coil {
namespace {

// The tremble of a resting finger, as a share of the reach.
constexpr float kDeadZone = 0.06f;

struct KeyBinding {
    Key key;
    Vec2 direction;
};

// mutedKeys shares these indices, so the number of bindings has to match kSteeringKeys.
constexpr std::array<KeyBinding, 8> kBindings{{
    {Key::Left, {-1, 0}},
    {Key::A, {-1, 0}},
    {Key::Right, {1, 0}},
    {Key::D, {1, 0}},
    {Key::Up, {0, 1}},
    {Key::W, {0, 1}},
    {Key::Down, {0, -1}},
    {Key::S, {0, -1}},
}};

Joystick* Rig() {
    const auto rigs = Roster<Joystick>::Members();
    return rigs.empty() ? nullptr : rigs.front();
}

}  // namespace

bool Joystick::IsRigEnabled() {
    return Rig() != nullptr;
}

Vec2 Joystick::Axes() {
    return Rig() ? Rig()->axes : Vec2{};
}

bool Joystick::MovementHeld() {
    return Rig() && Rig()->steeringFinger;
}

void Joystick::ResetAxes() {
    Joystick* rig = Rig();
    if (!rig) return;
    // Forgetting the finger makes ReadDrag treat one that is still down as new.
    rig->Release();
    for (size_t i = 0; i < kSteeringKeys; ++i) rig->mutedKeys[i] = Input::KeyHeld(kBindings[i].key);
}

void Joystick::Steer(const Finger* finger) {
    Joystick* rig = Rig();
    if (!rig) return;
    if (!finger) rig->Release();
    const Vec2 drag = rig->ReadDrag(finger);
    // Up and Right together give (1, 1), which the cap shortens to about (0.71, 0.71). A full drag
    // and a key pressed the same way still give 1.
    rig->axes = Capped(drag + rig->ReadKeys(), 1);
}

void Joystick::OnEnabled() {
    Roster<Joystick>::Join(*this);
    Release();
}

void Joystick::OnDisabled() {
    Roster<Joystick>::Leave(*this);
    Release();
}

Vec2 Joystick::ReadKeys() {
    Vec2 sum{};
    for (size_t i = 0; i < kSteeringKeys; ++i) {
        const auto& [key, direction] = kBindings[i];
        // A fresh press lifts the mute before the key is counted, so it steers in the same frame.
        if (Input::KeyPressed(key)) mutedKeys[i] = false;
        if (Input::KeyHeld(key) && !mutedKeys[i]) sum += direction;
    }
    // The keys steer only while a new drag could.
    return sum == Vec2{} || Canvas::IsCovered() ? Vec2{} : glm::sign(sum);
}

Vec2 Joystick::ReadDrag(const Finger* finger) {
    if (!finger) return {};
    const Vec2 point = finger->position / Canvas::PixelsPerUnit();
    if (steeringFinger != finger->id) {
        // A finger that has just come down may have moved already, so its drag counts from its
        // start. One taken over later starts at rest where it is.
        center = finger->phase == Finger::Phase::Pressed ? finger->start / Canvas::PixelsPerUnit() : point;
    }
    steeringFinger = finger->id;

    const Vec2 drag = Capped(point - center, reach);
    // With a reach of 56, a finger 80 units to the right gives a drag of 56 and pulls the centre
    // 24 units after it. Turning back then takes effect at once.
    center = point - drag;
    Show(point);
    // At a reach of 56, a drag of up to 3.36 units counts as rest.
    return Length(drag) > kDeadZone * reach ? drag / reach : Vec2{};
}

void Joystick::Show(Vec2 knobPoint) {
    for (const auto& [part, point] : {std::pair{base, center}, std::pair{knob, knobPoint}}) {
        if (!part) continue;
        part->SetActive(true);
        Canvas::MoveToScreenPoint(*part, point * Canvas::PixelsPerUnit());
    }
}

void Joystick::Release() {
    axes = {};
    steeringFinger.reset();
    if (base) base->SetActive(false);
    if (knob) knob->SetActive(false);
}

}  // namespace coil
