#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace coil {

class ParticleEffect;
class RigidBody;

// A prop that flies apart when a loop closes over it.
class BreakableObjects : public Component {
public:
    // Every call kicks the pieces anew.
    void DestroyObject();
    // For building it: finds the pieces and holds them still.
    void GetRigidbodies();

    void Start() override;

    Ref<ParticleEffect> ps;
    std::vector<Ref<RigidBody>> rbds;
    // Its scale is drawn from between these.
    float size = 1;
    float size2 = 1;
};

}  // namespace coil
