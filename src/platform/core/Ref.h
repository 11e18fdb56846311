#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace coil {

// Names one `Tracked` thing for good: the slot is used again, the generation never.
struct TrackingId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const TrackingId&) const = default;

    // The generation of every slot. Slot 0 is never handed out, and never at generation 0.
    static const std::uint32_t* generations;
};

// Base of everything that a `Ref` can point to. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    TrackingId Id() const { return id; }

protected:
    Tracked();
    ~Tracked();

private:
    TrackingId id;
};

// Throws the error of a missing thing; `pointerType` is the type of a pointer to it.
[[noreturn]] void FailMissing(const std::type_info& pointerType);

// A weak handle. It reads as empty once its target is destroyed, and never equals a later object.
// Using an empty one fails the current callback. `T` may be merely declared where a `Ref<T>` is kept.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target(&target), id(target.Id()) {}
    Ref(T* target) : target(target), id(target ? target->Id() : TrackingId{}) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    explicit operator bool() const { return id.IsAlive(); }
    // The target or null, for use on the spot: keep the handle, not the pointer.
    T* Get() const { return id.IsAlive() ? target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!id.IsAlive()) FailMissing(typeid(T*));
        return *target;
    }

    // The same target as a derived type; empty when it is not one.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    TrackingId id;
};

}  // namespace coil
