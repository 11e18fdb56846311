#pragma once

#include "platform/render/draw/ParticlePainter.h"
#include "platform/render/draw/ShadowPainter.h"
#include "platform/render/draw/SurfacePainter.h"

namespace coil {

// Draws the world as a camera sees it, into the bound framebuffer. It only reads the scene.
class ScenePainter {
public:
    void Draw(const Camera& camera);
    // See `Display::WarmUp`.
    bool WarmUp() { return particles.WarmUp() || surfaces.WarmUp(); }

private:
    void GatherTubes(const View& view);
    void DrawSky(const View& view);

    SurfacePainter surfaces;
    ShadowPainter shadows;
    ParticlePainter particles;
    TubeShape tubeShape;
    gl::Program sky{"sky.vert", "sky.frag"};
    gl::VertexArray noVertices;
};

}  // namespace coil
