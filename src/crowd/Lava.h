#pragma once

#include "platform/scene/Object.h"

namespace coil {

// Bites the creatures that run into it, and leaves them worthless.
class Lava : public Component {
public:
    void OnContactBegins(Collider& other) override;
};

}  // namespace coil
