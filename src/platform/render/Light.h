#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Object.h"
#include "platform/scene/Roster.h"

namespace coil {

// Sunlight along its object's +z. A camera uses the newest running light on a layer that it sees.
class Light : public Component {
public:
    static constexpr Color kDaylight = Color::Hex(0xfff8ec);
    static constexpr Color kDayShade = Color::Hex(0xa8b4d4);

    void OnEnabled() override { Roster<Light>::Join(*this); }
    void OnDisabled() override { Roster<Light>::Leave(*this); }

    Color color = kDaylight;
    // What reaches the sides that face away from it.
    Color ambient = kDayShade;
};

}  // namespace coil
