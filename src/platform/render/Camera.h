#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Object.h"

namespace coil {

// Looks along its object's +z. Running cameras draw over one another, from the lowest order up.
class Camera : public Component {
public:
    // The first running camera that `isMain`, if any.
    static Ref<Camera> Main();

    // x and y run from 0 to 1 across the screen, from its bottom left; z is the distance ahead.
    Vec3 WorldToViewport(Vec3 point) const;
    // The same with x and y in screen pixels, and back.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Ray ScreenRay(Vec2 point) const;

    // From the world, taken relative to the camera's position, to clip space. Leaving the position out
    // keeps the picture steady far from the origin.
    Mat4 ViewProjection() const;
    // Half the width and height of the view, one unit ahead.
    Vec2 HalfView() const;

    void OnEnabled() override;
    void OnDisabled() override;

    bool isMain = false;
    int order = 0;
    LayerMask sees = LayerMask::All();
    // Vertical, in degrees, at 9:16. A narrower screen keeps the width of the view instead.
    float fieldOfView = 60;
    // Without a sky, what the cameras before it drew shows through.
    bool hasSky = true;
    Color skyTop = kWhite;
    Color skyBottom = kWhite;
    // A ball about this object, of this radius in its scale, that what gives way never hides.
    Ref<Object> keptInSight;
    float sightRadius = 1;
};

}  // namespace coil
