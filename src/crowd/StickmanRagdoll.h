#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace coil {

class RigidBody;

// A limp stickman, kept inactive until it is thrown.
class StickmanRagdoll : public Component {
public:
    static constexpr float kLifeSeconds = 1.5f;

    // Leaves its parent, tumbles for a moment and is gone.
    void StartRagdoll();

    // For building it: takes stock of its bodies and holds them still, and puts them back as they were.
    void SaveInitialState();
    void Reset();

    std::vector<Ref<RigidBody>> bodies;
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    Vec3 initPosition{};
    Quat initRotation = kNoRotation;
};

}  // namespace coil
