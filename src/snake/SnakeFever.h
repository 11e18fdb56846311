#pragma once

#include "platform/scene/Object.h"

namespace coil {

class MeshGenerator;

// The fever's timer. In a fever the snake eats without limit, bites with its head and runs faster.
class SnakeFever : public Component {
public:
    enum class FeverMode { Off = 0, On = 1 };

    // Bites do not feed the gauge: only the scene can start a fever.
    void Ate(int /*bites*/) {}
    void CheckAB();

    void Start() override;
    void FrameStep() override;

    Ref<MeshGenerator> _meshGenerator;
    float duration = 10;
    // The gauge, from 0 to 1.
    float percentage = 0;
    FeverMode feverMode = FeverMode::Off;
};

}  // namespace coil
