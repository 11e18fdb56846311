#pragma once

#include "platform/core/Math.h"

namespace coil {

class Camera;
class Rect;

namespace UIHelper {

// Whether the mouse or the first finger is over a control.
bool IsOverUI();

// Where a point of the world appears on a canvas, from the canvas's centre.
Vec3 ConvertWorldPositionToUIPosition(Vec3 worldPosition, const Rect& canvas, const Camera& camera);
// Through the main camera.
Vec3 ConvertWorldPositionToUIPosition(Vec3 worldPosition, const Rect& canvas);

}  // namespace UIHelper
}  // namespace coil
