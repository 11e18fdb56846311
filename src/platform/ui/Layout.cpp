/*
 * Lays out an object by carrying a Box down from its canvas root. Widget sorts the enabled
 * components, OfRoot starts the chain, and OfChild places a child in its parent's untransformed
 * area and adds the child's own transform. Of climbs the parents first to reach that root, and
 * Contains takes a point back through the transform.
 */
#include "platform/ui/Layout.h"

#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Rect.h"

namespace coil {
namespace {

template <class T>
bool Match(const Component& component, const T*& slot) {
    const T* match = dynamic_cast<const T*>(&component);
    if (match) slot = match;
    return match != nullptr;
}

Area SafeArea() {
    const Screen::Insets insets = Screen::SafeInsets();
    return {Vec2(insets.left, insets.bottom) / Canvas::PixelsPerUnit(),
            Canvas::Size() - Vec2(insets.right, insets.top) / Canvas::PixelsPerUnit()};
}

Area AreaAround(Vec2 pivotPoint, Vec2 pivot, Vec2 size) {
    // A pivot of (0.5, 1) with a size of 100 by 40 reaches 50 to each side, 40 down and nothing
    // up.
    return {pivotPoint - pivot * size, pivotPoint + (1.0f - pivot) * size};
}

// A turn about x or y is seen from the front, so a card that flips gets narrow.
glm::mat2 AxesOf(const Object& object) {
    // Each column is an axis, and its depth is dropped: 60 degrees about y leaves x at half its
    // length.
    const glm::mat3 turn = glm::mat3_cast(object.LocalRotation());
    return {Vec2(turn[0]) * object.LocalScale().x, Vec2(turn[1]) * object.LocalScale().y};
}

Box WithOwnSettings(Box box, const Widget& widget) {
    if (widget.group) {
        // Settings only tighten on the way down: 0.5 inside 0.5 gives 0.25, and a flag once false
        // stays false.
        box.alpha *= Clamp01(widget.group->alpha);
        box.takesPresses = box.takesPresses && widget.group->takesPresses && box.alpha > 0;
        box.blocksPlay = box.blocksPlay && widget.group->blocksPlay;
    }
    if (widget.scrollView) {
        // A negative scale swaps the corners, so they are sorted before they narrow the clip.
        const Vec2 a = box.toCanvas(box.area.min), b = box.toCanvas(box.area.max);
        box.clip = box.clip.Within({glm::min(a, b), glm::max(a, b)});
    }
    return box;
}

}  // namespace

Widget::Widget(const Object& object) : object(object) {
    const Canvas* screenRoot = nullptr;
    const WorldCanvas* worldRoot = nullptr;
    const auto sort = [](const Component& component, auto*&... slots) {
        // The fold stops at the first slot that fits, so a component fills one at most.
        return (Match(component, slots) || ...);
    };
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        sort(*component, rect, image, text, group, button, scrollView, worldRoot, screenRoot);
    }
    // The last match wins: a button over a scroll view, and that over an image.
    if (image && image->blocksPointer) blocker = image;
    if (scrollView) blocker = scrollView;
    if (button) blocker = button;
    isScreenRoot = screenRoot != nullptr;
    isWorldRoot = worldRoot != nullptr;
}

Box Box::Of(const Object& object) {
    const Widget widget(object);
    if (widget.isScreenRoot || widget.isWorldRoot) return OfRoot(widget);
    const Box parent = object.Parent() ? Of(*object.Parent()) : Box{.area = {{}, Canvas::Size()}};
    return parent.OfChild(widget);
}

Box Box::OfRoot(const Widget& root) {
    Box box;
    if (root.isScreenRoot) {
        box.area.max = Canvas::Size();
    } else if (root.rect) {
        box.area = AreaAround({}, root.rect->pivot, root.rect->size);
    }
    return WithOwnSettings(box, root);
}

Box Box::OfChild(const Widget& child) const {
    Box box = *this;
    Vec2 pivotPoint = area.Middle();
    if (const Rect* rect = child.rect) {
        const Area frame = rect->keepsToSafeArea ? SafeArea() : area;
        pivotPoint = frame.At(rect->anchor);
        // A stretch of 1 with a size of -20 is 20 less than the frame, but never below 0.
        box.area =
            AreaAround(pivotPoint, rect->pivot, glm::max(rect->size + rect->stretch * frame.Size(), 0.0f));
    }
    Affine own = Affine::About(pivotPoint, AxesOf(child.object));
    own.shift += Vec2(child.object.LocalPosition());
    box.toCanvas = toCanvas * own;
    return WithOwnSettings(box, child);
}

bool Box::Contains(Vec2 canvasPoint) const {
    // The flat test must come before Undo, which inverts the axes.
    return clip.Contains(canvasPoint) && !toCanvas.IsFlat() && area.Contains(toCanvas.Undo(canvasPoint));
}

}  // namespace coil
