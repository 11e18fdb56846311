#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Object.h"
#include "platform/scene/Roster.h"

namespace coil {

// Sunlight along its object's +z. A camera uses the newest running light on a layer that it sees.
class Light : public Component {
public:
    void OnEnabled() override { Roster<Light>::Join(*this); }
    void OnDisabled() override { Roster<Light>::Leave(*this); }

    Color color = Color::Hex(0xfff8ec);
    // What reaches the sides that face away from it.
    Color ambient = Color::Hex(0xa8b4d4);
};

}  // namespace coil
