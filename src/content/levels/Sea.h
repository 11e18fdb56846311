#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Object.h"
#include "snake/StepOrder.h"

namespace coil {

class LevelStructure;
class Renderer;

// On a level's root: how it meets the sea.
class Shore : public Component {
public:
    Shore(Object& waterline, Color seaColor) : waterline(waterline), seaColor(seaColor) {}

    // Holds what floats. The sea keeps it on its surface.
    Ref<Object> waterline;
    Color seaColor;
};

// One sheet of water that stays under the camera wherever that goes. Levels differ in size, so it takes
// its depth and its colour from the one being played, and changes them on the way to the next.
class Sea : public Component {
public:
    static constexpr int kStepOrder = kAfterCameraStep;

    static void Build(Object& object);

    void LateStep() override;

private:
    void Approach(const LevelStructure& level);
    void Float(Ref<LevelStructure> level) const;

    Ref<Renderer> surface;
    // The scale of the level that it is fitted to, once there has been one.
    float scale = 1;
    bool fitted = false;
};

}  // namespace coil
