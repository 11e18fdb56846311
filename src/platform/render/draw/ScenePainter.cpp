#include "platform/render/draw/ScenePainter.h"

namespace coil {
namespace {

using Pass = SurfacePainter::Pass;

void PaintSolid() {
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void PaintOver(GLenum sourceFactor) {
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(sourceFactor, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void ScenePainter::Draw(const Camera& camera) {
    const View view(camera);
    surfaces.Gather(view);
    GatherTubes(view);
    surfaces.Sort();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    PaintSolid();
    glClear(GL_DEPTH_BUFFER_BIT);
    surfaces.Draw(view, Pass::Land);
    PaintOver(GL_ONE);
    shadows.Draw(view);
    // The sea covers the shadows that reach past the land.
    PaintSolid();
    surfaces.Draw(view, Pass::Unshadowed);
    glDepthMask(GL_FALSE);
    if (camera.hasSky) DrawSky(view);

    PaintOver(GL_SRC_ALPHA);
    surfaces.Draw(view, Pass::SeeThrough);
    PaintOver(GL_ONE);
    particles.Draw(view);
}

void ScenePainter::GatherTubes(const View& view) {
    for (const TubeRenderer* tube : Roster<TubeRenderer>::Members()) {
        if (!tube->material || !view.Sees(*tube)) continue;
        tubeShape.Build(*tube, view.origin);
        surfaces.AddTube(tubeShape, *tube->material);
        if (tube->castsShadow) shadows.AddTube(view, tubeShape);
    }
}

// After the solid things, so that only what they leave uncovered is painted.
void ScenePainter::DrawSky(const View& view) {
    view.Use(sky);
    noVertices.Bind();
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace coil
