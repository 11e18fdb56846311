#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Ref.h"

namespace coil {

// Listeners, called in the order they were registered. A listener with an owner goes when its owner
// does. The list may be changed while it is being raised: a listener added then waits for the next
// raise, and one removed is not called. A listener that fails does not keep the others from running.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    void Register(Callback callback) { Add({.callback = std::move(callback)}); }

    void Register(const Tracked* owner, Callback callback) {
        Add({.callback = std::move(callback), .owner = owner->Id()});
    }

    // The method takes either the list's arguments or none. What it returns is dropped.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Register(Owner* owner, Method method) {
        const auto call = [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        };
        Add({.callback = call, .owner = owner->Id(), .method = std::bit_cast<MethodBits>(method)});
    }

    template <class Method>
    void Unregister(const Tracked* owner, Method method) {
        for (auto& listener : listeners) {
            if (listener->owner == owner->Id() && listener->method == std::bit_cast<MethodBits>(method)) {
                listener->removed = true;
            }
        }
    }

    void Clear() {
        for (auto& listener : listeners) listener->removed = true;
    }

    size_t Count() const {
        size_t count = 0;
        for (const auto& listener : listeners) count += listener->IsListening();
        return count;
    }

    void Raise(Args... args) {
        ++raising;
        for (size_t i = 0, count = listeners.size(); i < count; ++i) {
            Listener& listener = *listeners[i];
            if (listener.IsListening()) Guarded([&] { listener.callback(args...); });
        }
        --raising;
    }

private:
    using MethodBits = std::array<std::byte, sizeof(void (Tracked::*)())>;

    struct Listener {
        Callback callback;
        TrackingId owner;
        MethodBits method{};
        bool removed = false;

        bool IsListening() const { return !removed && (owner == TrackingId{} || owner.IsAlive()); }
    };

    void Add(Listener listener) {
        if (raising == 0) std::erase_if(listeners, [](const auto& old) { return !old->IsListening(); });
        listeners.push_back(std::make_unique<Listener>(std::move(listener)));
    }

    // Each is allocated apart, so that it stays put while it runs and the list grows.
    std::vector<std::unique_ptr<Listener>> listeners;
    int raising = 0;
};

// A listener list that the scene fills when it wires its objects together.
template <class... Args>
using SceneEvent = CallbackList<Args...>;

}  // namespace coil
