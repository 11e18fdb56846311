#pragma once

#include "platform/core/Error.h"
#include "platform/scene/Object.h"

namespace coil {

// Gives a notice to the components of an object, which may add more as they hear it.
template <class Notice>
void Notify(const Object& object, Notice&& notice) {
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Guarded([&] { notice(*object.Components()[i]); });
    }
}

}  // namespace coil
