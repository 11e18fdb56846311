#include "platform/ui/Canvas.h"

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
            if (!box.takesPresses) return false;
            if (widget.blocker && box.Contains(point)) visitor(widget, box);
            return true;
        });
    }
}

}  // namespace

Vec2 Canvas::Size() {
    return Screen::Size() / PixelsPerUnit();
}

float Canvas::PixelsPerUnit() {
    const Vec2 fit = glm::max(Screen::Size(), 1.0f) / kDesignSize;
    return std::min(fit.x, fit.y);
}

Vec2 Canvas::ScreenPointOf(const Object& object) {
    return Box::Of(object).Middle() * PixelsPerUnit();
}

void Canvas::MoveToScreenPoint(Object& object, Vec2 screenPoint) {
    const Affine parent = object.Parent() ? Box::Of(*object.Parent()).toCanvas : Affine{};
    if (parent.IsFlat()) return;
    const Vec2 step = parent.Undo(screenPoint / PixelsPerUnit()) - parent.Undo(Box::Of(object).Middle());
    object.SetLocalPosition(object.LocalPosition() + Vec3(step, 0));
}

std::vector<Ref<Object>> Canvas::ObjectsAt(Vec2 screenPoint) {
    std::vector<Ref<Object>> found;
    VisitBlockers(screenPoint, [&found](const Widget& widget, const Box&) {
        found.emplace(found.begin(), widget.blocker->Owner());
    });
    return found;
}

Ref<Object> Canvas::TopObjectAt(Vec2 screenPoint) {
    Ref<Object> top;
    VisitBlockers(screenPoint, [&top](const Widget& widget, const Box&) { top = widget.blocker->Owner(); });
    return top;
}

bool Canvas::BlocksPlayAt(Vec2 screenPoint) {
    bool blocks = false;
    VisitBlockers(screenPoint, [&blocks](const Widget& widget, const Box& box) {
        blocks = blocks || (widget.blocker == widget.image && box.blocksPlay);
    });
    return blocks;
}

bool Canvas::IsBlockedAt(Vec2 screenPoint) {
    return static_cast<bool>(TopObjectAt(screenPoint));
}

bool Canvas::IsCovered() {
    const Ref<Object> corner = TopObjectAt({});
    return corner && corner == TopObjectAt(Screen::Size());
}

bool Canvas::Shows(const Button& button) {
    // Most buttons are on hidden screens, which is far quicker to tell than what covers one.
    if (!button.IsRunning() || !button.interactable || !Box::Of(button.Owner()).takesPresses) return false;
    const Vec2 middle = ScreenPointOf(button.Owner());
    return Area{{}, Screen::Size()}.Contains(middle) && TopObjectAt(middle).Get() == &button.Owner();
}

bool Canvas::CanPress(const Button& button) {
    return Shows(button) && button.IsSettled(Box::Of(button.Owner()).Middle());
}

std::span<Canvas* const> Canvas::InOrder() {
    // An insertion sort keeps equal orders as they joined, and needs no memory of its own.
    static std::vector<Canvas*> sorted;
    sorted.clear();
    for (Canvas* canvas : Roster<Canvas>::Members()) {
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
    Roster<WorldCanvas>::Join(*this);
}

void WorldCanvas::OnDisabled() {
    Roster<WorldCanvas>::Leave(*this);
}

}  // namespace coil
