#pragma once

#include <limits>

#include "platform/scene/Object.h"

// Where the objects of a canvas end up. Nothing is kept between frames: drawing and hit tests lay out
// what they pass on their way down the tree.
namespace coil {

class Button;
class CanvasGroup;
class Image;
class Rect;
class ScrollView;
class Text;

// An upright rectangle.
struct Area {
    static constexpr Area Everywhere() {
        constexpr float kFar = std::numeric_limits<float>::max();
        return {Vec2(-kFar), Vec2(kFar)};
    }

    Vec2 Size() const { return max - min; }
    // The point at these shares of its size.
    Vec2 At(Vec2 shares) const { return min + Size() * shares; }
    Vec2 Middle() const { return At(Vec2(0.5f)); }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    // Those that only touch do not.
    bool Overlaps(const Area& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Area&) const = default;

    Vec2 min{};
    Vec2 max{};
};

// A move, turn and scale in the plane.
struct Affine {
    static Affine About(Vec2 pivot, const glm::mat2& axes) { return {axes, pivot - axes * pivot}; }

    Vec2 operator()(Vec2 point) const { return axes * point + shift; }
    Affine operator*(const Affine& inner) const { return {axes * inner.axes, (*this)(inner.shift)}; }
    bool IsFlat() const { return glm::determinant(axes) == 0; }
    // Not for a flat one.
    Vec2 Undo(Vec2 point) const { return glm::inverse(axes) * (point - shift); }

    glm::mat2 axes{1};
    Vec2 shift{};
};

// The enabled components of an object that a canvas knows about, found in one pass.
struct Widget {
    explicit Widget(const Object& object);

    const Object& object;
    const Rect* rect = nullptr;
    const CanvasGroup* group = nullptr;
    const Image* image = nullptr;
    const Text* text = nullptr;
    const Button* button = nullptr;
    const ScrollView* scrollView = nullptr;
    // What makes it keep the pointer from the things under it, if anything does.
    const Component* blocker = nullptr;
    bool isScreenRoot = false;
    bool isWorldRoot = false;
};

// An object as laid out, with all that it inherits from those above it.
struct Box {
    // Lays out the objects above it on the way.
    static Box Of(const Object& object);
    // The root of a canvas. It inherits nothing, even inside another canvas.
    static Box OfRoot(const Widget& root);
    Box OfChild(const Widget& child) const;

    Vec2 Middle() const { return toCanvas(area.Middle()); }
    bool Contains(Vec2 canvasPoint) const;

    // Where it would lie if neither it nor any parent were moved, turned or scaled.
    Area area;
    Affine toCanvas;
    // In canvas units.
    Area clip = Area::Everywhere();
    float alpha = 1;
    bool takesPresses = true;
    bool blocksPlay = true;
};

// Visits a canvas in drawing order. The visitor may change the box that the children inherit, and says
// whether to visit them.
template <class Visitor>
void VisitCanvas(const Widget& widget, Box box, Visitor&& visitor) {
    if (!visitor(widget, box)) return;
    for (const Object* child : widget.object.Children()) {
        if (!child->IsActiveInScene()) continue;
        const Widget inner(*child);
        if (!inner.isScreenRoot && !inner.isWorldRoot) VisitCanvas(inner, box.OfChild(inner), visitor);
    }
}

}  // namespace coil
