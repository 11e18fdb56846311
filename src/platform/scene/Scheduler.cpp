/*
 * Keeps suspended coroutines and delayed calls in one list and continues those that are due. Each
 * pass swaps that list out and walks it, putting back whatever must wait longer, so waits begun
 * during the pass land in the other list. A ticket whose epoch no longer matches its owner's has
 * lapsed, and its coroutine is destroyed instead of resumed.
 */
#include "platform/scene/Scheduler.h"

#include <memory_resource>

#include "platform/core/Error.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"

namespace coil {
namespace {

// Frame lengths are floats, so sixty sixtieths may fall a hair short of a second.
constexpr double kTimeSlack = 1e-5;

std::pmr::memory_resource& FramePool() {
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
}

}  // namespace

Scheduler::~Scheduler() {
    for (const Waiter& waiter : waiters) {
        if (waiter.method) waiter.method.destroy();
    }
}

Scheduler::Ticket Scheduler::TicketFor(Component& owner, Kind kind) {
    // Calls have a constant epoch, so their tickets lapse only with the owner.
    return {owner, kind,
            kind == Kind::Task      ? owner.taskEpoch
            : kind == Kind::Routine ? owner.routineEpoch
                                    : 0};
}

bool Scheduler::IsValid(const Ticket& ticket) {
    if (!ticket.owner || TicketFor(*ticket.owner, ticket.kind).epoch != ticket.epoch) return false;
    return ticket.kind != Kind::Routine || ticket.owner->Owner().IsActiveInScene();
}

double Scheduler::Now(Kind kind) {
    return kind == Kind::Task ? Time::RealNow() : Time::Now();
}

void Scheduler::Suspend(std::coroutine_handle<> method, const Ticket& ticket, float seconds) {
    waiters.push_back({ticket, Time::Frame(), Now(ticket.kind) + seconds, method});
}

void Scheduler::Call(Component& owner, float seconds, std::optional<float> period,
                     std::function<void()> call) {
    waiters.push_back(
        {TicketFor(owner, Kind::Call), Time::Frame(), Time::Now() + seconds, {}, std::move(call), period});
}

void Scheduler::ResumeDue() {
    resuming.swap(waiters);
    for (Waiter& waiter : resuming) {
        if (!IsValid(waiter.ticket)) {
            if (waiter.method) waiter.method.destroy();
        } else if (waiter.frame < Time::Frame() && waiter.dueTime <= Now(waiter.ticket.kind) + kTimeSlack) {
            // A zero wait begun in frame 7 fails the frame test in 7 and arrives here in 8.
            Resume(waiter);
        } else {
            waiters.push_back(std::move(waiter));
        }
    }
    resuming.clear();
}

void Scheduler::Resume(Waiter& waiter) {
    if (waiter.method) return waiter.method.resume();
    Guarded(waiter.call);
    if (!waiter.period) return;
    // Counted from the due time, not from now, so lateness does not add up: due at 1.0 with a
    // period of 0.5, it is next due at 1.5 even if it ran at 1.02.
    waiter.dueTime += *waiter.period;
    waiters.push_back(std::move(waiter));
}

void* Scheduler::AllocateFrame(size_t size) {
    return FramePool().allocate(size);
}

void Scheduler::FreeFrame(void* frame, size_t size) {
    FramePool().deallocate(frame, size);
}

void Scheduler::LogFailure() {
    // A bare `throw` rethrows the exception being handled, so call this only while there is one.
    Guarded([] { throw; });
}

}  // namespace coil
