#pragma once

#include <array>

#include "platform/render/Camera.h"
#include "platform/render/gl/Gl.h"

namespace coil {

// What one camera sees in one frame. Drawing works relative to `origin`, where floats are finest.
struct View {
    explicit View(const Camera& camera);

    bool Sees(const Component& component) const { return camera.sees.Contains(component.Owner().GetLayer()); }
    // Whether any of a ball, relative to the origin, may be on screen.
    bool Reaches(Vec3 center, float radius) const;
    // The width of a ball on screen, in pixels.
    float PixelsAcross(Vec3 center, float radius) const;
    // Uses the program, and gives it the camera, the light, the sky and the time.
    void Use(const gl::Program& program) const;

    const Camera& camera;
    Vec3 origin;
    Vec3 right, up, ahead;
    Mat4 viewProjection;
    Vec3 toSun;
    Color sunColor, ambientColor;
    // The middle of the ball that the camera keeps in sight, relative to the origin, and its radius; none
    // when the radius is 0.
    Vec4 sight{};

private:
    // The inward normals of the four sides of the view.
    std::array<Vec3, 4> sides;
    float pixelsPerSlope;
};

}  // namespace coil
