#include "platform/render/draw/ScenePainter.h"

namespace coil {

void ScenePainter::Draw(const Camera& camera) {
    const View view(camera);
    surfaces.Gather(view);
    GatherTubes(view);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glClear(GL_DEPTH_BUFFER_BIT);
    surfaces.DrawSolid(view);
    glDepthMask(GL_FALSE);
    if (camera.hasSky) DrawSky(view);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shadows.Draw(view);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    surfaces.DrawSeeThrough(view);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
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
