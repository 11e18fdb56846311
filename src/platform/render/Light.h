#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Object.h"

namespace coil {

// Sunlight along its object's +z. A camera uses the newest running light on a layer that it sees.
class Light : public Component {
public:
    Color color = Color::Hex(0xfff8ec);
    // What reaches the sides that face away from it.
    Color ambient = Color::Hex(0xa8b4d4);
};

}  // namespace coil
