#pragma once

#include "platform/ui/paint/Bitmap.h"

namespace coil {

// How far each pixel lies outside an anti-aliased shape, in pixels; negative inside it. The outermost
// pixels must be clear.
Bitmap<float> DistanceField(const GrayBitmap& coverage);

}  // namespace coil
