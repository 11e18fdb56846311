#pragma once

#include "platform/core/Maybe.h"
#include "platform/scene/World.h"

namespace coil {

// Finds the scene's one `T`, which may derive from this class but need not. It never creates one,
// remembers one that has since been deactivated, and keeps to the first when there are two.
template <class T>
class SceneSingleton : public Component {
public:
    static Maybe<T> Find() {
        if (!remembered) remembered = World::FindFirst<T>();
        return remembered;
    }

    // For a `T` that must be there.
    static T& Require() { return Find().Unwrap(); }

private:
    static inline Ref<T> remembered;
};

}  // namespace coil
