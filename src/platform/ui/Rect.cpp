/*
 * Lays out the parents anew on each call; scale does not count.
 */
#include "platform/ui/Rect.h"

#include "platform/ui/Layout.h"

namespace coil {

Vec2 Rect::Extent() const {
    return Box::Of(Owner()).area.Size();
}

}  // namespace coil
