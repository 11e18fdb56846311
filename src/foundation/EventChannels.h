#pragma once

#include "platform/core/CallbackList.h"

namespace coil {

using BoolEvent = SceneEvent<bool>;
using IntEvent = SceneEvent<int>;

// An event kept in a data asset, so that objects of different scenes can meet through it.
template <class... Args>
class EventChannel {
public:
    template <class Owner, class Method>
    void AddListener(Owner* owner, Method call) {
        _event.Register(owner, call);
    }
    template <class Owner, class Method>
    void RemoveListener(Owner* owner, Method call) {
        _event.Unregister(owner, call);
    }
    void Invoke(Args... value) { _event.Raise(value...); }

private:
    SceneEvent<Args...> _event;
};

using BoolEventSO = EventChannel<bool>;
using IntEventSO = EventChannel<int>;
using VoidEventSO = EventChannel<>;

}  // namespace coil
