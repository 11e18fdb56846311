/*
 * Finds overlaps between flat outlines and notifies the owners of sensing colliders when one
 * begins. FindContacts places all outlines in the world, tests each sensor against the others, and
 * sends the notices last. The touching lists carry over between calls, which is how a new contact
 * is told from an old one; the end of a contact sends nothing.
 */
#include "platform/physics/Collider2D.h"

#include "platform/physics/Notify.h"
#include "platform/scene/Roster.h"

namespace coil {
namespace {

// The stretch an outline covers along the axis. The outline must not be empty, which Overlaps
// checks first.
std::pair<float, float> Shadow(std::span<const Vec2> outline, Vec2 axis) {
    const auto along = [axis](Vec2 point) { return glm::dot(point, axis); };
    const auto [low, high] = std::ranges::minmax(outline, {}, along);
    return {along(low), along(high)};
}

// Looks for an edge of the first outline across which the two shadows lie apart. This is exact for
// convex outlines.
bool HasPartingEdge(std::span<const Vec2> a, std::span<const Vec2> b) {
    for (size_t i = 0; i < a.size(); ++i) {
        const Vec2 edge = a[(i + 1) % a.size()] - a[i], across(-edge.y, edge.x);
        const auto [lowA, highA] = Shadow(a, across);
        const auto [lowB, highB] = Shadow(b, across);
        // Shadows of 0 to 1 and 1 to 2 are not apart, so outlines that just meet count as
        // overlapping.
        if (highA < lowB || highB < lowA) return true;
    }
    return false;
}

}  // namespace

void Collider2D::OnEnabled() {
    Roster<Collider2D>::Join(*this);
}

void Collider2D::OnDisabled() {
    Roster<Collider2D>::Leave(*this);
    touching.clear();
    // Forgotten on both sides, so contacts begin anew after it is enabled again.
    for (Collider2D* other : Roster<Collider2D>::Members()) std::erase(other->touching, Ref(*this));
}

void Collider2D::FindContacts() {
    // The notices wait until all are found, because they may change the roster.
    static std::vector<std::pair<Collider2D*, Collider2D*>> begun;
    begun.clear();
    const auto all = Roster<Collider2D>::Members();
    for (Collider2D* collider : all) collider->Place();
    for (Collider2D* sensor : all) {
        if (!sensor->sensing) continue;
        for (Collider2D* other : all) {
            // Erased first and put back only on overlap, so a pair that has parted is forgotten.
            const bool touched = std::erase(sensor->touching, Ref(other)) > 0;
            if (other == sensor || !sensor->Overlaps(*other)) continue;
            sensor->touching.emplace_back(other);
            if (!touched) begun.emplace_back(sensor, other);
        }
    }
    for (const auto& pair : begun) {
        // An earlier notice may have switched off either one.
        if (!pair.first->IsRunning() || !pair.second->IsRunning()) continue;
        Notify(pair.first->Owner(), [&](Component& listener) { listener.OnContact2DBegins(*pair.second); });
    }
}

void Collider2D::Place() {
    placed.clear();
    for (const Vec2& point : outline) placed.emplace_back(Owner().ToWorld(Vec3(point, 0)));
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    if (placed.empty() || other.placed.empty()) return false;
    // Either outline may own the parting edge, so both are tried.
    return !HasPartingEdge(placed, other.placed) && !HasPartingEdge(other.placed, placed);
}

}  // namespace coil
