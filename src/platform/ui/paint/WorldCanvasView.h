#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace coil {

class Camera;
class WorldCanvas;

// A world canvas as one camera sees it.
struct WorldCanvasView {
    // Fills `views` with those that may be on screen, in drawing order.
    static void Gather(const Mat4& viewProjection, const Camera& camera, std::vector<WorldCanvasView>& views);

    const WorldCanvas* canvas;
    // From canvas units to clip space.
    Mat4 toClip;
    // Pixels per canvas unit, at its origin.
    float density;
    // Its turn among those that are equally far away.
    size_t rank;
};

}  // namespace coil
