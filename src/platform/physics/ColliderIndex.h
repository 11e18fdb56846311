#pragma once

#include <array>
#include <bit>
#include <vector>

#include "platform/physics/BoundsGrid.h"
#include "platform/physics/Collider.h"

namespace coil {

template <class Visitor>
void ForEachLayer(LayerMask layers, Visitor&& visit) {
    for (std::uint32_t bits = layers.Bits(); bits != 0; bits &= bits - 1) {
        visit(Layer{std::countr_zero(bits)});
    }
}

// The running colliders by layer and place, and the table of which layers meet.
class ColliderIndex {
public:
    // Where something solid has come or gone, so that bodies asleep there must look again.
    struct Disturbance {
        Bounds area;
        Layer layer;
    };

    void LetMeet(Layer layer, LayerMask others);
    LayerMask MetBy(Layer layer) const { return groups[layer.index].meets; }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(Collider& collider);
    // Measures the colliders of the layers that are new or have moved. Call it before looking at them.
    void Refresh(LayerMask layers = LayerMask::All());

    std::span<Collider* const> Members(Layer layer) const { return groups[layer.index].members; }
    // Calls `visit` with every collider of the layers whose bounds meet the area.
    template <class Visitor>
    void Query(LayerMask layers, const Bounds& area, Visitor&& visit) const {
        ForEachLayer(layers, [&](Layer layer) {
            const Group& group = groups[layer.index];
            group.grid.Query(area, [&](size_t slot) { visit(*group.members[slot]); });
        });
    }
    LayerMask TriggerLayers() const;

    // Hands out those since the last call.
    template <class Visitor>
    void TakeDisturbances(Visitor&& visit) {
        for (const Disturbance& disturbance : disturbances) visit(disturbance);
        disturbances.clear();
    }

private:
    struct Group {
        LayerMask meets;
        std::vector<Collider*> members;
        BoundsGrid grid;
        std::vector<Ref<Collider>> stale;
        int triggerCount = 0;
    };

    void List(Collider& collider);
    void Update(Collider& collider);
    void Disturb(const Collider& collider);

    std::array<Group, 32> groups;
    std::vector<Ref<Collider>> newcomers;
    std::vector<Disturbance> disturbances;
    std::uint64_t lastTicket = 0;
};

}  // namespace coil
