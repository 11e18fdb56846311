#pragma once

#include "platform/ui/Layout.h"

namespace coil {

// Where a rectangle of the screen, in pixels, is to lie so that it is whole on the screen and clear of
// what the interface covers, `self` and all under it aside: where it is if it can, and otherwise as near
// as it can. One that nothing leaves room for stays on the screen.
Area KeptInSight(const Area& pixels, const Object* self = nullptr);
// Moves an element of a screen canvas there, with all under it.
void KeepInSight(Object& element);

}  // namespace coil
