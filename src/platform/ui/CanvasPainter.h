#pragma once

#include <memory>

#include "platform/core/Math.h"

namespace coil {

class Camera;

// Draws canvases into the bound framebuffer and viewport. Each of its two jobs takes one draw call.
// It needs the display's context to be current, and throws an `Error` that names a font or an icon
// that is missing or malformed.
class CanvasPainter {
public:
    CanvasPainter();
    ~CanvasPainter();

    // The world canvases that a camera sees, tested against the depth of its scene. The matrix takes
    // points relative to the camera's position.
    void DrawWorld(const Mat4& viewProjection, const Camera& camera);
    void DrawScreen();
    // Draws nothing in the world, where the shader is a new one to a driver. See `Display::WarmUp`.
    void Rehearse();

private:
    class Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace coil
