#pragma once

#include <coroutine>
#include <cstddef>

#include "platform/scene/Scheduler.h"

// Methods of a component that wait. Calling one runs it up to its first wait; it goes on by itself on
// the main thread in later frames, and ends with the component.
//
// Take parameters by value (`Ref<T>`, not `T&`), and put only plain values and named locals in a
// `co_await` expression: g++ 12 frees a temporary there twice.
namespace coil {

struct NextFrame {};
struct RealSeconds {
    float seconds;
};
struct GameSeconds {
    float seconds;
};

template <class Result, Scheduler::Kind kind>
class WaitingMethod {
public:
    class promise_type {
    public:
        template <class Owner, class... Args>
        explicit promise_type(Owner&& owner, const Args&...) : ticket(Scheduler::TicketFor(owner, kind)) {}

        static void* operator new(size_t size) { return Scheduler::AllocateFrame(size); }
        static void operator delete(void* frame, size_t size) { Scheduler::FreeFrame(frame, size); }

        Result get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Scheduler::LogFailure(); }

        auto await_transform(NextFrame) { return Wait{ticket, 0}; }
        auto await_transform(RealSeconds wait) requires(kind == Scheduler::Kind::Task) {
            return Wait{ticket, wait.seconds};
        }
        auto await_transform(GameSeconds wait) requires(kind == Scheduler::Kind::Routine) {
            return Wait{ticket, wait.seconds};
        }

    private:
        Scheduler::Ticket ticket;
    };

private:
    struct Wait : std::suspend_always {
        Wait(const Scheduler::Ticket& ticket, float seconds) : ticket(ticket), seconds(seconds) {}
        void await_suspend(std::coroutine_handle<> method) const {
            Scheduler::Instance().Suspend(method, ticket, seconds);
        }

        Scheduler::Ticket ticket;
        float seconds;
    };
};

// An asynchronous method: it waits in real time, and goes on while its object is inactive.
struct Task : WaitingMethod<Task, Scheduler::Kind::Task> {};

// A timed routine: it waits in game time, and stops when its object is deactivated.
struct Routine : WaitingMethod<Routine, Scheduler::Kind::Routine> {};

}  // namespace coil
