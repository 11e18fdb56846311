#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Object.h"

namespace coil {

class Camera;
class MeshRenderer;
class SinglePlace;

inline constexpr Color kBoardSkyTop = Color::Hex(0x7f68ff);
inline constexpr Color kBoardSkyBottom = Color::Hex(0xff9fc6);

// The egg board in 3D. It shares the world's origin with the first level, on layers of its own.
struct Board {
    // The camera, the light and the scenery: all that is switched off while a level is played.
    Object& view;
    Camera& camera;
    Object& eggs;
    // Row by row from the back.
    std::vector<Ref<SinglePlace>> places;
    // Where the tutorial's two eggs are put.
    std::vector<Ref<SinglePlace>> tutorialPlaces;
    // The tutorial's dark plane, and the camera that draws the eggs over it.
    MeshRenderer& dimmer;
    Camera& eggCamera;
};

Board BuildBoard(Scene& scene);
Vec3 BoardViewDirection();

}  // namespace coil
