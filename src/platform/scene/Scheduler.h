#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Current.h"
#include "platform/scene/Component.h"

namespace coil {

// Holds everything that waits: tasks, routines and delayed calls. Nothing goes on in the frame in
// which it began to wait, and what is due in one frame goes on in the order in which it began.
class Scheduler : public Current<Scheduler> {
public:
    enum class Kind { Task, Routine, Call };

    // The right to go on, which lapses when the owner is destroyed or stops its waits of this kind.
    struct Ticket {
        Ref<Component> owner;
        Kind kind;
        std::uint32_t epoch;
    };

    ~Scheduler();

    static Ticket TicketFor(Component& owner, Kind kind);
    void Suspend(std::coroutine_handle<> method, const Ticket& ticket, float seconds);
    void Call(Component& owner, float seconds, std::optional<float> period, std::function<void()> call);
    void ResumeDue();

    // A crowd starts hundreds of tasks at once, so their memory is recycled.
    static void* AllocateFrame(size_t size);
    static void FreeFrame(void* frame, size_t size);
    static void LogFailure();

private:
    struct Waiter {
        Ticket ticket;
        std::int64_t frame;
        double dueTime;
        std::coroutine_handle<> method;
        std::function<void()> call;
        std::optional<float> period;
    };

    static double Now(Kind kind);
    static bool IsValid(const Ticket& ticket);
    void Resume(Waiter& waiter);

    std::vector<Waiter> waiters;
    std::vector<Waiter> resuming;
};

}  // namespace coil
