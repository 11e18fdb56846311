/*
 * Each step finds the pairs in contact anew, compares them with those of the step before, and
 * tells the owners what ended, began or lasts. Pairs are known by their two tickets, lower first,
 * and both lists are sorted by them so that they can be compared in one pass. The `open` flag
 * marks a contact whose beginning has been told and whose end has not, which keeps the contact
 * counts in balance.
 */
#include "platform/physics/Triggers.h"

#include "platform/physics/Notify.h"
#include "platform/physics/Overlap.h"

namespace coil {
namespace {

// Whatever gets farther than this in one step was put there, and has not passed what lies between.
constexpr float kLongestMove = 12;
constexpr size_t kUsualContacts = 512;

}  // namespace

Triggers::Triggers(ColliderIndex& colliders) : colliders(colliders) {
    contacts.reserve(kUsualContacts);
    previous.reserve(kUsualContacts);
    beginning.reserve(kUsualContacts);
}

void Triggers::Step() {
    previous.swap(contacts);
    FindContacts();
    CarryOver();
    // Ends are told before beginnings. Contacts that go on have given their `open` flag away in
    // `CarryOver`, so `End` passes over them.
    for (Contact& ended : previous) End(ended);
    BeginNew();
    for (const Contact& contact : contacts) {
        if (contact.IsCurrent()) Tell(contact, &Component::OnContactLasts);
    }
}

void Triggers::EndContactsOf(Collider& collider) {
    for (Contact& contact : contacts) {
        if (contact.open && (contact.a == &collider || contact.b == &collider)) End(contact);
    }
}

void Triggers::FindContacts() {
    contacts.clear();
    colliders.Refresh();
    const LayerMask triggerLayers = colliders.TriggerLayers();
    LayerMask sweptPast;
    ForEachLayer(triggerLayers, [&](Layer layer) {
        ForEachLayer(colliders.MetBy(layer), [&](Layer other) {
            // Two trigger layers that meet come up from both sides, and the lower index handles
            // them. Layers 2 and 5 are compared on the turn of layer 2.
            if (triggerLayers.Contains(other) && other.index < layer.index) return;
            // Walks the smaller layer and queries the larger, which takes fewer queries.
            const bool fewer = colliders.Members(layer).size() <= colliders.Members(other).size();
            FindBetween(fewer ? layer : other, fewer ? other : layer);
        });
        for (Collider* collider : colliders.Members(layer)) {
            if (!collider->isTrigger || !collider->IsSwept()) continue;
            FindSwept(*collider);
            sweptPast = sweptPast | layer | colliders.MetBy(layer);
        }
    });
    // This waits until all sweeps are done, because `TravelOf` reads the old places of both sides.
    // It includes the layers met, whose colliders were measured too.
    ForEachLayer(sweptPast, [&](Layer layer) {
        for (Collider* collider : colliders.Members(layer)) collider->sweptFrom = collider->shape.center;
    });
    // A pair that was found twice keeps its earlier meeting.
    std::ranges::sort(contacts, {},
                      [](const Contact& contact) { return std::pair(contact.tickets, contact.share); });
    // The sort puts the smallest share of a pair first, and that is the one kept. A sweep's 0.4
    // wins over the 1 of an overlap at the end of the step.
    contacts.erase(std::ranges::unique(contacts, {}, &Contact::tickets).begin(), contacts.end());
}

void Triggers::FindBetween(Layer few, Layer many) {
    for (Collider* a : colliders.Members(few)) {
        colliders.Query(many, a->shape.bounds, [&](Collider& b) {
            // Within one layer each pair turns up twice and each collider finds itself. Comparing
            // tickets leaves one of each pair.
            if (few == many && b.ticket <= a->ticket) return;
            if ((a->isTrigger || b.isTrigger) && Overlap(a->shape, b.shape)) Note(*a, b, 1);
        });
    }
}

// The sweep follows the move of one against the other: what trails the sphere along its own path, as a
// neck does a head, is not run into.
void Triggers::FindSwept(Collider& sphere) {
    const Vec3 travel = TravelOf(sphere);
    if (travel == Vec3{}) return;
    // The box is centred on the middle of the path. A travel of 2 grows it by 3, of which the path
    // needs 1, leaving 2 for others that have moved as well.
    const Bounds area = sphere.shape.bounds.Moved(-travel / 2.0f).Grown(1.5f * Length(travel));
    colliders.Query(colliders.MetBy(sphere.layer), area, [&](Collider& other) {
        if (const auto share = Sweep(sphere.shape, travel - TravelOf(other), other.shape)) {
            Note(sphere, other, *share);
        }
    });
}

Vec3 Triggers::TravelOf(const Collider& collider) {
    const Vec3 travel = collider.shape.center - collider.sweptFrom;
    return Length(travel) <= kLongestMove ? travel : Vec3{};
}

void Triggers::Note(Collider& a, Collider& b, float share) {
    // With the lower ticket first, a pair has the same key whichever side found it.
    if (a.ticket > b.ticket) return Note(b, a, share);
    if (&a.Owner() != &b.Owner()) contacts.push_back({{a.ticket, b.ticket}, &a, &b, share});
}

// Afterwards only the contacts that have ended are still open among the previous ones.
void Triggers::CarryOver() {
    auto old = previous.begin();
    for (Contact& contact : contacts) {
        while (old != previous.end() && old->tickets < contact.tickets) ++old;
        // The swap carries an open contact over and closes the old entry in one go.
        if (old != previous.end() && old->tickets == contact.tickets) std::swap(contact.open, old->open);
    }
}

void Triggers::BeginNew() {
    beginning.clear();
    for (Contact& contact : contacts) {
        // Pointers are sorted instead of the contacts, which must stay in ticket order for the
        // next `CarryOver`.
        if (!contact.open) beginning.push_back(&contact);
    }
    std::ranges::sort(beginning, {},
                      [](const Contact* contact) { return std::pair(contact->share, contact->tickets); });
    for (Contact* contact : beginning) Begin(*contact);
}

void Triggers::Begin(Contact& contact) {
    // An earlier listener in this same round may have switched one of the colliders off.
    if (!contact.IsCurrent()) return;
    contact.open = true;
    ++contact.a->contactCount;
    ++contact.b->contactCount;
    Tell(contact, &Component::OnContactBegins);
}

void Triggers::End(Contact& contact) {
    if (!contact.open) return;
    // The flag and counts change before anyone is told, so a listener that causes another `End`
    // for this contact does not count it down twice.
    contact.open = false;
    --contact.a->contactCount;
    --contact.b->contactCount;
    Tell(contact, &Component::OnContactEnds);
}

// A side that the other has just switched off hears only of the end.
void Triggers::Tell(const Contact& contact, Notice notice) {
    const auto tell = [&](Collider& own, Collider& other) {
        Notify(own.Owner(), [&](Component& listener) {
            if (listener.Hears(Component::kContacts)) (listener.*notice)(other);
        });
    };
    tell(*contact.a, *contact.b);
    if (!contact.open || contact.b->ticket == contact.tickets.second) tell(*contact.b, *contact.a);
}

}  // namespace coil
