#pragma once

#include "platform/core/TypeName.h"
#include "platform/scene/World.h"

namespace coil {

// Base of the managers that must always exist. The last one to wake is the instance; when the scene has
// none, a bare one is made on the spot.
template <class T>
class Manager : public Component {
public:
    static T& Instance() {
        if (!_instance) _instance = World::FindFirst<T>();
        if (!_instance) _instance = Object::Create(TypeName(typeid(T))).Add<T>();
        return *_instance;
    }

    void Wake() override { _instance = static_cast<T*>(this); }

private:
    static inline Ref<T> _instance;
};

}  // namespace coil
