#pragma once

#include "platform/render/Renderer.h"

namespace coil {

// A surface on which a dragged egg's shadow may fall.
class Platform : public Component {};

// A peg of the prize wheel.
class SingleFortuneWheelStar : public Component {};

// For a guide mesh that is not to be seen during play.
class HideMeshOnAwake : public Component {
public:
    void Reset() { renderer = Owner().Get<Renderer>(); }

    void Wake() override { renderer->SetEnabled(false); }

    Ref<Renderer> renderer;
};

}  // namespace coil
