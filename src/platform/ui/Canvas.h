#pragma once

#include <span>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/ui/Layout.h"

namespace coil {

class Button;

// The root of an interface that covers the screen. It is scaled so that at least 540 x 960 units fit:
// a tall phone gets more height, a tablet more width. Canvases are drawn from the lowest order up.
// Layout and presses need no window.
class Canvas : public Component {
public:
    static constexpr Vec2 kDesignSize{540, 960};

    // In canvas units.
    static Vec2 Size();
    static float PixelsPerUnit();
    // The middle of an object's rectangle, in screen pixels.
    static Vec2 ScreenPointOf(const Object& object);
    // Moves an object so that the middle of its rectangle lies at a screen point.
    static void MoveToScreenPoint(Object& object, Vec2 screenPoint);
    // The objects that block the pointer at a screen point, topmost first.
    static std::vector<Ref<Object>> ObjectsAt(Vec2 screenPoint);
    static Ref<Object> TopObjectAt(Vec2 screenPoint);
    static bool IsBlockedAt(Vec2 screenPoint);
    // Whether the ground or a card of a popup that blocks play lies under a screen point, on top or not.
    static bool BlocksPlayAt(Vec2 screenPoint);
    // Whether something blocks the whole screen, as the backdrop of a popup does.
    static bool IsCovered();
    // Whether it is shown, with nothing over its middle, where a tap would reach it.
    static bool Shows(const Button& button);
    // Whether a tap on its middle would click it now: it is shown there, and has settled.
    static bool CanPress(const Button& button);
    // The parts of the screen, in pixels, that the interface covers now: a rectangle for each control
    // that takes presses, and one for all that a `Covering` part draws. What is hidden, fading or sliding
    // out covers nothing. `except`, with all under it, is left out. The parts hold until the next call.
    static std::span<const Area> Covered(const Object* except = nullptr);

    // The running canvases, from the bottom up.
    static std::span<Canvas* const> InOrder();

    void OnEnabled() override;
    void OnDisabled() override;

    int order = 0;
};

// Marks a part of the interface that covers the world while it is shown, though it may take no presses:
// a counter, a bar, a card with the title over its edge.
class Covering : public Component {};

// The root of images and texts that stand in the world, in the x and y of its object, and are read
// looking along +z. Cameras that see its layer draw it.
class WorldCanvas : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    // The size of a canvas unit, before the object's scale.
    float unit = 0.01f;
    bool facesCamera = false;
    // Drawn over the scenery instead of being hidden by it.
    bool onTop = false;
    // Among those on top, a higher order is drawn over a lower one, however near either is.
    int order = 0;
};

}  // namespace coil
