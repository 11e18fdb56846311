/*
 * Gathers the pairs that touch during a step and, at its end, tells the listeners of those that
 * did not touch in the step before. A pair is known by its two tickets, the lower first, so the
 * order of the arguments does not matter.
 */
#include "platform/physics/Collisions.h"

#include "platform/physics/Notify.h"

namespace coil {
namespace {

constexpr float kTouchingGap = 0.01f;

}  // namespace

void Collisions::Note(Collider& a, Collider& b, const Touch& touch, float closing) {
    const Tickets tickets = std::minmax(a.ticket, b.ticket);
    // With a closing of 0.05 the limit is 0.06, so a gap of 0.04 already counts as touching.
    if (touch.gap > kTouchingGap + std::max(closing, 0.0f)) return;
    // The touches of one pair arrive in a row, so looking at the last entry is enough to bump
    // once.
    if (!touching.empty() && touching.back() == tickets) return;
    touching.push_back(tickets);
    if (std::ranges::binary_search(touched, tickets)) return;
    bumps.push_back({&a, &b, a.shape.center + touch.arm - touch.normal * touch.gap, touch.normal});
}

void Collisions::Tell() {
    std::ranges::sort(touching);
    touched.swap(touching);
    touching.clear();
    for (const Bump& bump : bumps) {
        if (!bump.a->IsRunning() || !bump.b->IsRunning()) continue;
        Tell(*bump.a, {*bump.b, bump.point, bump.normal});
        Tell(*bump.b, {*bump.a, bump.point, -bump.normal});
    }
    bumps.clear();
}

void Collisions::Tell(Collider& own, const Collision& collision) {
    if (!own.hearsCollisions || !own.IsRunning()) return;
    Notify(own.Owner(), [&](Component& listener) { listener.OnCollisionBegins(collision); });
}

}  // namespace coil
