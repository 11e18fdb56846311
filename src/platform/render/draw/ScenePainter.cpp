/*
 * Paints one camera's view in a fixed order: everything solid or see-through is gathered and
 * sorted first, then drawn in passes, with shadows, sky and particles in their places between and
 * after them. Begin sets the depth and blend state that each step relies on. The rehearsals pair
 * those same states with one shader at a time and need no scene.
 */
#include "platform/render/draw/ScenePainter.h"

namespace coil {
namespace {

using Finish = SurfaceVariant::Finish;
using Kind = Model::Kind;
using Pass = SurfacePainter::Pass;

}  // namespace

void ScenePainter::Draw(const Camera& camera) {
    const View view(camera);
    surfaces.Gather(view);
    // Has to stand between Gather, which empties the list and starts the tubes over, and Sort,
    // which closes it. It also queues the tubes' shadows, which wait for the shadow painter's
    // Draw.
    GatherTubes(view);
    surfaces.Sort();

    // Comes before the clear because glClear obeys the depth mask: with writing still off from an
    // earlier see-through step, the old depths would stay.
    Begin(Paint::Solid);
    glClear(GL_DEPTH_BUFFER_BIT);
    surfaces.Draw(view, Pass::Land);
    Begin(Paint::Billboards);
    shadows.Draw(view);
    // The sea covers the shadows that reach past the land.
    Begin(Paint::Solid);
    surfaces.Draw(view, Pass::Unshadowed);
    // After the solid things, so that only what they leave uncovered is painted.
    if (camera.hasSky) {
        view.Use(sky);
        DrawSky();
    }
    Begin(Paint::SeeThrough);
    surfaces.Draw(view, Pass::SeeThrough);
    Begin(Paint::Billboards);
    particles.Draw(view);
}

// The sea and the snake's head are left out: they are the first things that a game draws.
std::vector<ScenePainter::Rehearsal> ScenePainter::UsualRehearsals() {
    return {RehearsalOf({.kind = Kind::Tube, .finish = Finish::Shiny}),
            [](ScenePainter& painter) {
                Begin(Paint::Billboards);
                painter.shadows.Rehearse();
            },
            RehearsalOf({}),
            RehearsalOf({}, Paint::SeeThrough),
            RehearsalOf({.pattern = Pattern::Checker}),
            RehearsalOf({.givesWay = true}),
            RehearsalOf({.finish = Finish::Shiny, .givesWay = true}),
            RehearsalOf({.kind = Kind::Figure, .finish = Finish::Tiny}),
            RehearsalOf({.kind = Kind::Figure, .finish = Finish::Shiny}),
            RehearsalOf({.pattern = Pattern::Spots, .finish = Finish::Shiny}),
            RehearsalOf({.pattern = Pattern::Lava}),
            [](ScenePainter& painter) {
                Begin(Paint::Billboards);
                painter.particles.Rehearse();
            }};
}

std::vector<ScenePainter::Rehearsal> ScenePainter::SkinRehearsals() {
    using enum Pattern;
    // The skins are first seen against a sky, like the egg board.
    std::vector<Rehearsal> rehearsals{[](ScenePainter& painter) {
        painter.sky.Use();
        painter.DrawSky();
    }};
    for (const Pattern pattern : {Checker, Stripes, Spots, Diamonds, Zigzag, Scales, Stars, Rainbow}) {
        for (const Kind kind : {Kind::Mesh, Kind::Tube}) {
            rehearsals.push_back(RehearsalOf({kind, pattern, Finish::Shiny}));
        }
    }
    return rehearsals;
}

void ScenePainter::Begin(Paint paint) {
    glEnable(GL_DEPTH_TEST);
    // Lets through a fragment exactly as deep as what is stored, even on the far plane of a
    // cleared buffer, where GL_LESS would reject it.
    glDepthFunc(GL_LEQUAL);
    // Blended things are still hidden by solid ones, but leave no depth behind that would hide
    // what is drawn after them.
    glDepthMask(paint == Paint::Solid);
    paint == Paint::Solid || paint == Paint::Sky ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    // See-through surfaces are multiplied by their alpha here, while GL_ONE takes a color as
    // already multiplied. Either way, an alpha of 0.25 keeps 0.75 of what lies behind.
    glBlendFunc(paint == Paint::SeeThrough ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

ScenePainter::Rehearsal ScenePainter::RehearsalOf(const SurfaceVariant& variant, Paint paint) {
    // Captures by value, as the function runs after the arguments are gone.
    return [variant, paint](ScenePainter& painter) {
        Begin(paint);
        painter.surfaces.Rehearse(variant);
    };
}

void ScenePainter::GatherTubes(const View& view) {
    for (const TubeRenderer* tube : Roster<TubeRenderer>::Members()) {
        if (!tube->material || !view.Sees(*tube)) continue;
        // One shape serves every tube in turn, so both painters must take what they need from it
        // before the next Build.
        tubeShape.Build(*tube, view.origin);
        surfaces.AddTube(tubeShape, *tube->material);
        if (tube->castsShadow) shadows.AddTube(view, tubeShape);
    }
}

// Expects the sky's program to be in use already. The three vertices have no attributes, so the
// shader has to place them itself.
void ScenePainter::DrawSky() {
    Begin(Paint::Sky);
    noVertices.Bind();
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace coil
