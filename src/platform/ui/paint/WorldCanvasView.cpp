/*
 * Picks the world canvases that a camera may see and puts them in the order in which they are
 * drawn. Gather places each canvas relative to the camera, takes that to clip space, drops what is
 * surely outside and sorts the rest. The view projection it receives must leave out the camera's
 * position, which the placement has already subtracted.
 */
#include "platform/ui/paint/WorldCanvasView.h"

#include <tuple>

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Roster.h"
#include "platform/ui/Canvas.h"

namespace coil {
namespace {

// No canvas reaches further from its origin, in its own units.
constexpr float kFarthestReach = 1000;
// In normalised device coordinates: just behind the near plane, and so in front of everything.
constexpr float kTopDepth = -0.9999f;

Mat4 PlaceBefore(const Camera& camera, const WorldCanvas& canvas) {
    Mat4 matrix = canvas.Owner().DrawMatrix();
    matrix[3] -= Vec4(camera.Owner().Position(), 0);
    const Mat4 facing = glm::mat4_cast(camera.Owner().Rotation());
    for (int axis = 0; axis < 2; ++axis) {
        // The length of the old axis carries the canvas's scale, so a canvas that turns to the
        // camera keeps its size.
        if (canvas.facesCamera) matrix[axis] = facing[axis] * glm::length(matrix[axis]);
        matrix[axis] *= canvas.unit;
    }
    return matrix;
}

bool MayBeOnScreen(const Mat4& toClip) {
    // Absolute values make this a bound on how far a corner can move from the origin in either
    // direction, so the test errs towards keeping a canvas.
    const Vec4 reach = (glm::abs(toClip[0]) + glm::abs(toClip[1])) * kFarthestReach;
    const Vec4 origin = toClip[3];
    const float edge = origin.w + reach.w;
    // The check on w also keeps the later division by it valid.
    return origin.w > 0 && std::abs(origin.x) - reach.x < edge && std::abs(origin.y) - reach.y < edge;
}

auto DrawingOrder(const WorldCanvasView& view) {
    const WorldCanvas& canvas = *view.canvas;
    // False sorts before true, so canvases on top are drawn last. The negated w puts farther ones
    // first, and the rank settles ties, because the sort is not stable.
    return std::tuple(canvas.onTop, canvas.onTop ? canvas.order : 0, canvas.facesCamera, -view.toClip[3].w,
                      view.rank);
}

}  // namespace

void WorldCanvasView::Gather(const Mat4& viewProjection, const Camera& camera,
                             std::vector<WorldCanvasView>& views) {
    views.clear();
    // With a screen 1000 pixels high and a half view of 0.5, this is 1000, so a unit at depth 10
    // covers 100 pixels.
    const float pixelsAtDepthOne = Screen::Size().y / (2 * camera.HalfView().y);
    for (const WorldCanvas* canvas : Roster<WorldCanvas>::Members()) {
        if (!camera.sees.Contains(canvas->Owner().GetLayer())) continue;
        const Mat4 place = PlaceBefore(camera, *canvas);
        Mat4 toClip = viewProjection * place;
        if (!MayBeOnScreen(toClip)) continue;
        for (int column = 0; canvas->onTop && column < 4; ++column) {
            // Scaling w in each column gives every point the same depth once it is divided by w.
            toClip[column].z = kTopDepth * toClip[column].w;
        }
        views.push_back(
            {canvas, toClip, glm::length(place[0]) * pixelsAtDepthOne / toClip[3].w, views.size()});
    }
    std::ranges::sort(views, {}, DrawingOrder);
}

}  // namespace coil
