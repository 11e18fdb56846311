#pragma once

#include "platform/core/Ref.h"

namespace coil {

// The result of a look-up that may find nothing.
template <class T>
class Maybe {
public:
    Maybe() = default;
    Maybe(Ref<T> found) : found(found) {}

    bool IsSome() const { return static_cast<bool>(found); }
    // Fails the current callback when nothing was found.
    T& Unwrap() const { return *found; }
    Ref<T> UnwrapOr(Ref<T> fallback) const { return found ? found : fallback; }

    template <class Action>
    void IfSome(Action&& action) const {
        if (found) action(*found);
    }

private:
    Ref<T> found;
};

}  // namespace coil
