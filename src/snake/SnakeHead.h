#pragma once

#include "platform/scene/Object.h"

namespace coil {

class MeshGenerator;
class Snake;

// What the head does with the things it touches. Touching its own body closes a loop.
class SnakeHead : public Component {
public:
    void Wake() override;
    void OnContactBegins(Collider& other) override;
    void OnContactEnds(Collider& other) override;

    Ref<Snake> snake;
    Ref<MeshGenerator> meshGenerator;
};

}  // namespace coil
