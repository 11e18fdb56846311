/*
 * Moves a component through waking, starting and running, and passes its delayed calls to the
 * scheduler.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"

namespace coil {

void Component::SetEnabled(bool value) {
    enabled = value;
    UpdateRunning();
}

void Component::CallAfter(float seconds, std::function<void()> call) {
    Scheduler::Instance().Call(*this, seconds, std::nullopt, std::move(call));
}

void Component::CallEvery(float firstSeconds, float periodSeconds, std::function<void()> call) {
    Scheduler::Instance().Call(*this, firstSeconds, periodSeconds, std::move(call));
}

void Component::WakeOnce() {
    if (awake || !owner->IsActiveInScene()) return;
    // Set before Wake is called, so that activity changes made inside it cannot wake the component
    // twice.
    awake = true;
    World::Instance().Enlist(*this);
    Guarded([this] { Wake(); });
}

void Component::UpdateRunning() {
    const bool shouldRun = awake && enabled && owner->IsActiveInScene();
    if (running == shouldRun) return;
    // Recorded before the notice goes out, so a component that switches itself off inside
    // OnEnabled re-enters here with the current state and gets its OnDisabled.
    running = shouldRun;
    if (running && !started) World::Instance().QueueStart(*this);
    Guarded([this] { running ? OnEnabled() : OnDisabled(); });
}

}  // namespace coil
