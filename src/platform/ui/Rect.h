#pragma once

#include "platform/scene/Object.h"

namespace coil {

// Points of a rectangle, as shares of its size from the bottom left.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

// The rectangle of an object on a canvas, in canvas units with y up. The object's local position is
// the offset of its pivot from its anchor in the parent's rectangle; its local scale and its turn about
// z act about the pivot. An object without a `Rect` has its parent's rectangle, moved by its position.
class Rect : public Component {
public:
    explicit Rect(Vec2 size = {}, Vec2 anchor = anchor::kCenter) : size(size), anchor(anchor) {}

    // The size as laid out.
    Vec2 Extent() const;

    // The size is this plus `stretch` times the parent's.
    Vec2 size;
    Vec2 stretch{};
    Vec2 anchor;
    Vec2 pivot = anchor::kCenter;
    // Lays out against the screen's safe area instead of the parent's rectangle.
    bool keepsToSafeArea = false;
};

}  // namespace coil
