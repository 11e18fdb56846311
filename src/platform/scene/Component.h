#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

#include "platform/core/Ref.h"

namespace coil {

class Collider;
class Collider2D;
class Object;
struct Collision;

// A behaviour attached to an object. Override the steps and notices that you need; the engine only
// calls those. Components run in the order in which they were added, across the whole game.
class Component : public Tracked {
public:
    // Shadow this in a class whose frame, late and physics steps must run before (lower) or after
    // (higher) those of the others.
    static constexpr int kStepOrder = 0;

    virtual ~Component() = default;

    Object& Owner() const { return *owner; }

    // A disabled component still wakes and hears of contacts, but does not start or step.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, awake and on an active object.
    bool IsRunning() const { return running; }

    // Once, the moment the object is first active.
    virtual void Wake() {}
    // Once, while running, before the first frame or physics step.
    virtual void Start() {}
    virtual void PhysicsStep() {}
    virtual void FrameStep() {}
    // After every frame step and resumed wait.
    virtual void LateStep() {}

    // The component begins or ceases to run.
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    // Only if it woke. Everything destroyed with it is still there.
    virtual void OnDestroyed() {}
    // The object's world pose or scale has changed since it was last read. Note it and return.
    virtual void OnMoved() {}

    // Trigger contacts of the object's colliders.
    virtual void OnContactBegins(Collider&) {}
    virtual void OnContactLasts(Collider&) {}
    virtual void OnContactEnds(Collider&) {}
    virtual void OnContact2DBegins(Collider2D&) {}
    virtual void OnCollisionBegins(const Collision&) {}

    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // Delayed calls wait in game time, survive deactivation and end with the component.
    void CallAfter(float seconds, std::function<void()> call);
    void CallEvery(float firstSeconds, float periodSeconds, std::function<void()> call);
    // Ends the component's waiting `Task`s, or its `Routine`s, where they stand.
    void StopTasks() { ++taskEpoch; }
    void StopRoutines() { ++routineEpoch; }

    // The calls that a class overrides.
    enum Hook : std::uint16_t {
        kPhysicsStep = 1 << 0,
        kFrameStep = 1 << 1,
        kLateStep = 1 << 2,
        kMoved = 1 << 3,
        kContacts = 1 << 4,
        kCollisions = 1 << 5,
    };
    bool Hears(Hook hook) const { return hooks & hook; }

private:
    friend class Object;
    friend class Scheduler;
    friend class StepList;
    friend class World;

    void WakeOnce();
    void UpdateRunning();

    Object* owner = nullptr;
    std::uint64_t serial = 0;
    int stepOrder = 0;
    std::uint32_t taskEpoch = 0;
    std::uint32_t routineEpoch = 0;
    std::uint16_t hooks = 0;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
};

// A method that a class merely inherits still has the type of a member of `Component`.
template <class T>
constexpr std::uint16_t HooksOf() {
    using Step = void (Component::*)();
    using Contact = void (Component::*)(Collider&);
    using Bump = void (Component::*)(const Collision&);
    // clang-format off
    std::uint16_t hooks = 0;
    if (!requires { { &T::PhysicsStep } -> std::same_as<Step>; }) hooks |= Component::kPhysicsStep;
    if (!requires { { &T::FrameStep } -> std::same_as<Step>; }) hooks |= Component::kFrameStep;
    if (!requires { { &T::LateStep } -> std::same_as<Step>; }) hooks |= Component::kLateStep;
    if (!requires { { &T::OnMoved } -> std::same_as<Step>; }) hooks |= Component::kMoved;
    if (!requires { { &T::OnCollisionBegins } -> std::same_as<Bump>; }) hooks |= Component::kCollisions;
    if (!requires { { &T::OnContactBegins } -> std::same_as<Contact>;
                    { &T::OnContactLasts } -> std::same_as<Contact>;
                    { &T::OnContactEnds } -> std::same_as<Contact>; }) hooks |= Component::kContacts;
    // clang-format on
    return hooks;
}

}  // namespace coil
