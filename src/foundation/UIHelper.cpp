/*
 * Tells whether the pointer is over the interface, and maps points of the world onto a canvas.
 */
#include "foundation/UIHelper.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Rect.h"

namespace coil::UIHelper {

bool IsOverUI() {
    if (Canvas::IsBlockedAt(Input::PointerPosition())) return true;
    // The check for an empty list has to come first, since front needs an element.
    return !Input::Touches().empty() && Canvas::IsBlockedAt(Input::Touches().front());
}

Vec3 ConvertWorldPositionToUIPosition(Vec3 worldPosition, const Rect& canvas, const Camera& camera) {
    const Vec2 viewport(camera.WorldToViewport(worldPosition));
    // Viewport shares have their middle at 0.5: a share of 0.75 on a canvas 800 wide gives x =
    // 200.
    return {(viewport - 0.5f) * canvas.Extent(), 0};
}

Vec3 ConvertWorldPositionToUIPosition(Vec3 worldPosition, const Rect& canvas) {
    return ConvertWorldPositionToUIPosition(worldPosition, canvas, *Camera::Main());
}

}  // namespace coil::UIHelper
