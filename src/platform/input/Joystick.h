#pragma once

#include <array>
#include <optional>

#include "platform/input/Input.h"
#include "platform/scene/Object.h"

namespace coil {

// The rig of the virtual joystick, on a canvas. A drag steers unless it starts on a control or on a popup
// that blocks play (`PointerRouter`); the arrow keys and WASD drive the same axes. Without a running rig
// the axes rest at 0.
class Joystick : public Component {
public:
    static bool IsRigEnabled();
    // x is the "Horizontal" axis and y the "Vertical" one. Its length is at most 1.
    static Vec2 Axes();
    // The "Movement" button: a finger is steering.
    static bool MovementHeld();
    // Lets go of the stick. A finger that is still down steers anew from where it is, and a key that is
    // still down counts again once it is pressed again.
    static void ResetAxes();

    void OnEnabled() override;
    void OnDisabled() override;

    // Shown where the drag began, and under the finger.
    Ref<Object> base;
    Ref<Object> knob;
    // The drag that gives a full deflection, in canvas units. The base trails a finger that goes further.
    float reach = 56;

    // Once a frame, with the finger that no control has taken, if there is one.
    static void Steer(const Finger* finger);

private:
    static constexpr size_t kSteeringKeys = 8;

    Vec2 ReadKeys();
    Vec2 ReadDrag(const Finger* finger);
    void Show(Vec2 knobPoint);
    void Release();

    Vec2 axes{};
    std::optional<int> steeringFinger;
    // In canvas units.
    Vec2 center{};
    std::array<bool, kSteeringKeys> mutedKeys{};
};

}  // namespace coil
