#pragma once

#include <typeinfo>

#include "platform/core/Ref.h"

namespace coil {

// Base of the engine's subsystems. One game runs at a time, so each has one live instance, which
// its static functions reach through `Instance`.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static bool Exists() { return instance != nullptr; }
    static T& Instance() {
        if (!instance) FailMissing(typeid(T*));
        return static_cast<T&>(*instance);
    }

protected:
    Current() { instance = this; }
    ~Current() { instance = nullptr; }

private:
    static inline Current* instance = nullptr;
};

}  // namespace coil
