#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace coil {

class RigidBody;

// Once its bodies come loose, they fall in proportion to its size, so that in any level they land, lie a
// moment and shrink away. The model of each is its first child.
class Tumble : public Component {
public:
    // `seconds` is how long they last from then.
    Tumble(std::vector<Ref<RigidBody>> bodies, float seconds);

    void PhysicsStep() override;

private:
    void ComeLoose();

    std::vector<Ref<RigidBody>> bodies;
    float seconds;
    bool loose = false;
};

}  // namespace coil
