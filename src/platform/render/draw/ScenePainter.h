#pragma once

#include <functional>

#include "platform/render/draw/ParticlePainter.h"
#include "platform/render/draw/ShadowPainter.h"
#include "platform/render/draw/SurfacePainter.h"

namespace coil {

// Draws the world as a camera sees it, into the bound framebuffer. It only reads the scene.
class ScenePainter {
public:
    // Has a painter draw nothing, with one shader and in the very state in which play uses it. It reads no
    // scene, so any thread with a context can run one. See `Display::WarmUp`.
    using Rehearsal = std::function<void(ScenePainter&)>;

    void Draw(const Camera& camera);
    // For what any level may show, soonest first, and for the skins.
    static std::vector<Rehearsal> UsualRehearsals();
    static std::vector<Rehearsal> SkinRehearsals();

private:
    enum class Paint { Solid, Sky, Billboards, SeeThrough };

    static void Begin(Paint paint);
    static Rehearsal RehearsalOf(const SurfaceVariant& variant, Paint paint = Paint::Solid);
    void GatherTubes(const View& view);
    void DrawSky();

    SurfacePainter surfaces;
    ShadowPainter shadows;
    ParticlePainter particles;
    TubeShape tubeShape;
    gl::Program sky{"sky.vert", "sky.frag"};
    gl::VertexArray noVertices;
};

}  // namespace coil
