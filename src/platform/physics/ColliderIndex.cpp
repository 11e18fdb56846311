/*
 * Sorts the running colliders into one group per layer, where a collider's slot is its index both
 * in the member array and in the grid that answers area queries. Adding or marking a collider only
 * queues it; Refresh then measures the queued ones and corrects the grid, so queries are right
 * only after it. Solids that come, go or change leave disturbances behind for TakeDisturbances,
 * which the body simulation uses to wake sleepers.
 */
#include "platform/physics/ColliderIndex.h"

#include "platform/physics/RigidBody.h"

namespace coil {
namespace {

// While time stands still no step takes the disturbances, so from here on they are merged.
constexpr size_t kMostDisturbances = 4096;

}  // namespace

void ColliderIndex::LetMeet(Layer layer, LayerMask others) {
    // The table is kept symmetric and only gains entries: letting layer 2 meet layer 5 sets bit 5
    // in group 2 and bit 2 in group 5, and whatever either met before stays.
    groups[layer.index].meets = MetBy(layer) | others;
    ForEachLayer(others, [&](Layer other) { groups[other.index].meets = MetBy(other) | layer; });
}

void ColliderIndex::Add(Collider& collider) {
    collider.ticket = ++lastTicket;
    newcomers.emplace_back(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    collider.ticket = 0;
    // A collider that goes before any Refresh has listed it has no slot, so there is nothing to
    // take out.
    if (collider.slot == Collider::kUnlisted) return;
    Disturb(collider);
    Group& group = groups[collider.layer.index];
    group.triggerCount -= collider.isTrigger;
    group.grid.Remove(collider.slot);
    // The last member fills the gap, and the grid has to renumber in the same way. If the collider
    // is itself the last, the next line writes its own slot back, so kUnlisted must be set after
    // that.
    group.members[collider.slot] = group.members.back();
    group.members[collider.slot]->slot = collider.slot;
    group.members.pop_back();
    collider.slot = Collider::kUnlisted;
}

void ColliderIndex::MarkStale(Collider& collider) {
    // The flag keeps a collider from being queued twice, however often it moves between two
    // refreshes.
    if (collider.stale || collider.slot == Collider::kUnlisted) return;
    collider.stale = true;
    groups[collider.layer.index].stale.emplace_back(collider);
}

void ColliderIndex::Refresh(LayerMask layers) {
    for (const Ref<Collider> collider : newcomers) {
        // One that was removed and added again before this has two entries here; the slot test
        // lets only the first of them list it.
        if (collider && collider->IsRunning() && collider->slot == Collider::kUnlisted) List(*collider);
    }
    newcomers.clear();
    ForEachLayer(layers, [this](Layer layer) {
        std::vector<Ref<Collider>>& stale = groups[layer.index].stale;
        for (const Ref<Collider> collider : stale) {
            if (collider) Update(*collider);
        }
        stale.clear();
    });
}

LayerMask ColliderIndex::TriggerLayers() const {
    LayerMask layers;
    ForEachLayer(LayerMask::All(), [&](Layer layer) {
        if (groups[layer.index].triggerCount > 0) layers = layers | layer;
    });
    return layers;
}

void ColliderIndex::List(Collider& collider) {
    // The layer is stored because Remove and Update must find the group it was listed in, even if
    // the object's layer has changed since.
    collider.layer = collider.Owner().GetLayer();
    collider.shape = collider.Measure();
    collider.sweptFrom = collider.shape.center;
    collider.hearsCollisions = std::ranges::any_of(collider.Owner().Components(), [](const auto& component) {
        return component->Hears(Component::kCollisions);
    });
    Group& group = groups[collider.layer.index];
    collider.slot = static_cast<int>(group.members.size());
    group.members.push_back(&collider);
    group.grid.Add(collider.shape.bounds);
    group.triggerCount += collider.isTrigger;
    Disturb(collider);
}

void ColliderIndex::Update(Collider& collider) {
    collider.stale = false;
    if (collider.slot == Collider::kUnlisted) return;
    const Shape shape = collider.Measure();
    // A free body wakes what it runs into by itself.
    const bool free = collider.body && !collider.body->IsKinematic();
    const bool disturbs =
        free ? shape.radius != collider.shape.radius : shape.bounds != collider.shape.bounds;
    // Disturbing both before and after the new shape is stored covers the place it left as well as
    // the one it has come to.
    if (disturbs) Disturb(collider);
    collider.shape = shape;
    if (disturbs) Disturb(collider);
    groups[collider.layer.index].grid.Set(collider.slot, shape.bounds);
}

void ColliderIndex::Disturb(const Collider& collider) {
    if (collider.isTrigger) return;
    if (collider.body) collider.body->Stir();
    const Bounds& area = collider.shape.bounds;
    if (disturbances.size() >= kMostDisturbances) {
        // A full list widens the first entry of the same layer instead. A layer without an entry
        // still gets one, so the list exceeds the limit by at most one entry per layer.
        const auto same = std::ranges::find(disturbances, collider.layer, &Disturbance::layer);
        if (same != disturbances.end()) {
            same->area = same->area.With(area.min).With(area.max);
            return;
        }
    }
    disturbances.push_back({area, collider.layer});
}

}  // namespace coil
