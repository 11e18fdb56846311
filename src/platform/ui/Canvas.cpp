/*
 * Tells what the screen's interface shows, blocks and covers at a point or as a whole. The hit
 * tests share `VisitBlockers`, which walks the canvases in the order that `InOrder` gives and lays
 * out their widgets afresh, so a later visit means a higher widget. Screen points are in pixels
 * and boxes in canvas units, with `PixelsPerUnit` between the two. A canvas takes part only while
 * it is in the roster that `OnEnabled` and `OnDisabled` keep.
 */
#include "platform/ui/Canvas.h"

#include <optional>

#include "platform/core/Screen.h"
#include "platform/scene/Roster.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"

namespace coil {
namespace {

// From the bottom up.
template <class Visitor>
void VisitBlockers(Vec2 screenPoint, Visitor visitor) {
    // A point in the window's bars counts as on the edge: it must not get round a popup, or reach a panel
    // that has slid out of sight.
    const Vec2 point = glm::clamp(screenPoint, Vec2(0.5f), Screen::Size() - 0.5f) / Canvas::PixelsPerUnit();
    for (const Canvas* canvas : Canvas::InOrder()) {
        const Widget root(canvas->Owner());
        VisitCanvas(root, Box::OfRoot(root), [&](const Widget& widget, const Box& box) {
            // This leaves out all that lies under the widget too.
            if (!box.takesPresses) return false;
            if (widget.blocker && box.Contains(point)) visitor(widget, box);
            return true;
        });
    }
}

// The upright rectangle around a box as it is drawn, in canvas units.
Area Around(const Box& box) {
    const Area& area = box.area;
    // Both corners start at a real corner of the box, not at zero, which would stretch the
    // rectangle to the origin. All four corners count, since a turned box can have its extremes at
    // any of them.
    Area around{box.toCanvas(area.min), box.toCanvas(area.min)};
    for (const Vec2& corner : {area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        around = {glm::min(around.min, box.toCanvas(corner)), glm::max(around.max, box.toCanvas(corner))};
    }
    return around.Within(box.clip);
}

bool IsDrawn(const Widget& widget) {
    return (widget.image && widget.image->color.a > 0) || (widget.text && !widget.text->GetText().empty());
}

}  // namespace

Vec2 Canvas::Size() {
    return Screen::Size() / PixelsPerUnit();
}

float Canvas::PixelsPerUnit() {
    // The smaller ratio wins, so both design sides fit: 1080 x 2400 pixels give min(2, 2.5) = 2,
    // and a canvas of 540 x 1200 units. The floor of one pixel keeps the scale above zero while
    // the screen has no size.
    const Vec2 fit = glm::max(Screen::Size(), 1.0f) / kDesignSize;
    return std::min(fit.x, fit.y);
}

Vec2 Canvas::ScreenPointOf(const Object& object) {
    return Box::Of(object).Middle() * PixelsPerUnit();
}

void Canvas::MoveToScreenPoint(Object& object, Vec2 screenPoint) {
    const Affine parent = object.Parent() ? Box::Of(*object.Parent()).toCanvas : Affine{};
    // A flat transform has no inverse, so the object stays where it is.
    if (parent.IsFlat()) return;
    // Both points are taken back into the parent's space, where the local position is counted.
    // Moving by their difference works wherever the object's origin lies in its rectangle.
    const Vec2 step = parent.Undo(screenPoint / PixelsPerUnit()) - parent.Undo(Box::Of(object).Middle());
    object.SetLocalPosition(object.LocalPosition() + Vec3(step, 0));
}

std::vector<Ref<Object>> Canvas::ObjectsAt(Vec2 screenPoint) {
    std::vector<Ref<Object>> found;
    VisitBlockers(screenPoint, [&found](const Widget& widget, const Box&) {
        // Visits come from the bottom up, so each later find goes to the front.
        found.emplace(found.begin(), widget.blocker->Owner());
    });
    return found;
}

Ref<Object> Canvas::TopObjectAt(Vec2 screenPoint) {
    Ref<Object> top;
    // Each visit overwrites the last, which leaves the topmost, or an empty reference if nothing
    // blocks.
    VisitBlockers(screenPoint, [&top](const Widget& widget, const Box&) { top = widget.blocker->Owner(); });
    return top;
}

bool Canvas::BlocksPlayAt(Vec2 screenPoint) {
    bool blocks = false;
    VisitBlockers(screenPoint, [&blocks](const Widget& widget, const Box& box) {
        // Only a widget whose blocker is its own image counts here. One such hit is enough, even
        // with other widgets above it.
        blocks = blocks || (widget.blocker == widget.image && box.blocksPlay);
    });
    return blocks;
}

bool Canvas::IsBlockedAt(Vec2 screenPoint) {
    return static_cast<bool>(TopObjectAt(screenPoint));
}

bool Canvas::IsCovered() {
    // Two opposite corners stand for the whole screen. `VisitBlockers` moves both half a pixel
    // inwards, so the far one can still hit.
    const Ref<Object> corner = TopObjectAt({});
    return corner && corner == TopObjectAt(Screen::Size());
}

bool Canvas::Shows(const Button& button) {
    // Most buttons are on hidden screens, which is far quicker to tell than what covers one.
    if (!button.IsRunning() || !button.interactable || !Box::Of(button.Owner()).takesPresses) return false;
    const Vec2 middle = ScreenPointOf(button.Owner());
    // The bounds are tested first because `VisitBlockers` pulls outside points to the edge, where
    // a button that is partly off the screen could still be hit.
    return Area{{}, Screen::Size()}.Contains(middle) && TopObjectAt(middle).Get() == &button.Owner();
}

bool Canvas::CanPress(const Button& button) {
    return Shows(button) && button.IsSettled(Box::Of(button.Owner()).Middle());
}

std::span<const Area> Canvas::Covered(const Object* except) {
    // The storage is shared by all calls and reused, so a returned span must be read before the
    // next one.
    static std::vector<Area> covered;
    covered.clear();
    const auto isShown = [except](const Widget& widget, const Box& box) {
        return box.takesPresses && &widget.object != except;
    };
    for (const Canvas* canvas : InOrder()) {
        const Widget root(canvas->Owner());
        VisitCanvas(root, Box::OfRoot(root), [&](const Widget& widget, const Box& box) {
            if (!isShown(widget, box)) return false;
            // Without the mark, a blocker gives its own rectangle and the visit goes on to its
            // children.
            if (!widget.object.Get<Covering>()) {
                if (widget.blocker) covered.push_back(Around(box));
                return true;
            }
            // Stays empty if nothing under the mark blocks or draws, so that no rectangle is added
            // for it.
            std::optional<Area> whole;
            VisitCanvas(widget, box, [&](const Widget& part, const Box& partBox) {
                if (!isShown(part, partBox)) return false;
                if (!part.blocker && !IsDrawn(part)) return true;
                const Area drawn = Around(partBox);
                whole =
                    whole ? Area{glm::min(whole->min, drawn.min), glm::max(whole->max, drawn.max)} : drawn;
                return true;
            });
            if (whole) covered.push_back(*whole);
            // The inner visit has dealt with this whole branch; going on would add its blockers a
            // second time.
            return false;
        });
    }
    for (Area& area : covered) area = {area.min * PixelsPerUnit(), area.max * PixelsPerUnit()};
    return covered;
}

std::span<Canvas* const> Canvas::InOrder() {
    // An insertion sort keeps equal orders as they joined, and needs no memory of its own.
    static std::vector<Canvas*> sorted;
    sorted.clear();
    for (Canvas* canvas : Roster<Canvas>::Members()) {
        // Going in after its equals keeps ties in roster order: orders 0, 5, 0 end as first,
        // third, second. A call clears the list that earlier spans point to, so a loop over it
        // must not call this again.
        sorted.insert(std::ranges::upper_bound(sorted, canvas->order, {}, &Canvas::order), canvas);
    }
    return sorted;
}

void Canvas::OnEnabled() {
    Roster<Canvas>::Join(*this);
}

void Canvas::OnDisabled() {
    Roster<Canvas>::Leave(*this);
}

void WorldCanvas::OnEnabled() {
    // World canvases have a roster of their own, so the hit tests and `Covered` never meet them.
    Roster<WorldCanvas>::Join(*this);
}

void WorldCanvas::OnDisabled() {
    Roster<WorldCanvas>::Leave(*this);
}

}  // namespace coil
