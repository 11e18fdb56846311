#pragma once

#include "platform/core/Color.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Object.h"
#include "snake/StepOrder.h"

namespace coil {

class Coastline;
class LevelStructure;
class MeshRenderer;

// On a level's root: how it meets the sea.
class Shore : public Component {
public:
    Shore(const Coastline& coast, Object& waterline, Color seaColor);

    // Whether `waters` reach so far on every side of a place in the world.
    bool WatersCover(Vec3 place, float reach) const;

    // Holds what floats. The sea keeps it on its surface.
    Ref<Object> waterline;
    Color seaColor;
    // The sea with the island cut out, in the level's units. Software GL shades hidden pixels too.
    MeshPtr waters;

private:
    Vec2 middle;
    float watersRadius;
};

// The water that fills the view wherever the camera goes. Levels differ in size, so it takes
// its depth and its colour from the one being played, and changes them on the way to the next.
class Sea : public Component {
public:
    static constexpr int kStepOrder = kAfterCameraStep;

    static void Build(Object& object);

    void LateStep() override;

private:
    void Approach(const LevelStructure& level);
    void Float(Ref<LevelStructure> level) const;
    void Spread(Vec3 eye, Ref<LevelStructure> level);

    Ref<MeshRenderer> surface;
    // For the open sea: it stays under the camera.
    MeshPtr sheet;
    // The scale of the level that it is fitted to, once there has been one.
    float scale = 1;
    bool fitted = false;
};

}  // namespace coil
