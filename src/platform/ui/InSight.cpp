/*
 * Finds a place for a rectangle on the screen where it overlaps nothing covered, and moves
 * elements there. KeptInSight only calculates, in pixels; KeepInSight measures an element, asks it
 * for a place and moves the element if its middle has to change.
 */
#include "platform/ui/InSight.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

namespace coil {

Area KeptInSight(const Area& pixels, const Object* self) {
    const Vec2 size = pixels.Size();
    const auto onScreen = [&](Vec2 corner) {
        // The inner max keeps the upper limit from going negative: a rectangle larger than the
        // screen is held at 0.
        const Vec2 kept = glm::clamp(corner, Vec2(0), glm::max(Screen::Size() - size, 0.0f));
        return Area{kept, kept + size};
    };
    const std::span<const Area> covered = Canvas::Covered(self);
    const auto isClear = [&](const Area& area) {
        return std::ranges::none_of(covered, [&](const Area& part) { return area.Overlaps(part); });
    };
    const Area here = onScreen(pixels.min);
    if (isClear(here)) return here;

    // The nearest place that is clear has each of its sides where it was, or against something covered.
    // Kept from call to call, so that a steady frame allocates nothing.
    static std::vector<float> xs, ys;
    xs.assign({pixels.min.x});
    ys.assign({pixels.min.y});
    // For a part from 100 to 300 and a width of 50 the candidates are 50 and 300, where the two
    // only touch.
    for (const Area& part : covered) {
        xs.insert(xs.end(), {part.min.x - size.x, part.max.x});
        ys.insert(ys.end(), {part.min.y - size.y, part.max.y});
    }
    std::optional<Area> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const float x : xs) {
        for (const float y : ys) {
            const Area there = onScreen({x, y});
            const float distance = Distance(there.min, pixels.min);
            if (distance < nearestDistance && isClear(there)) {
                nearest = there;
                nearestDistance = distance;
            }
        }
    }
    return nearest.value_or(here);
}

void KeepInSight(Object& element) {
    const Box box = Box::Of(element);
    const Vec2 middle = Canvas::ScreenPointOf(element);
    const glm::mat2& axes = box.toCanvas.axes;
    const Vec2 size = box.area.Size() * Canvas::PixelsPerUnit();
    // Half of the upright bounds around the turned element: at a quarter turn, 100 by 40 gives 20
    // by 50.
    const Vec2 half = (glm::abs(axes[0]) * size.x + glm::abs(axes[1]) * size.y) / 2.0f;
    const Area kept = KeptInSight({middle - half, middle + half}, &element);
    if (kept.Middle() != middle) Canvas::MoveToScreenPoint(element, kept.Middle());
}

}  // namespace coil
