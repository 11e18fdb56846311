#pragma once

#include "platform/scene/Object.h"

namespace coil {

// The rig of the virtual joystick, on a canvas. A drag that starts anywhere but on a control steers;
// the arrow keys and WASD drive the same axes. Without a running rig the axes rest at 0.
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

    // Shown where the drag began, and under the finger.
    Ref<Object> base;
    Ref<Object> knob;
    // The drag that gives a full deflection, in canvas units. The base trails a finger that goes further.
    float reach = 56;
};

}  // namespace coil
