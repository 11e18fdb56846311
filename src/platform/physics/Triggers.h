#pragma once

#include <vector>

#include "platform/physics/ColliderIndex.h"

namespace coil {

// The contacts of triggers. A step tells first of those that have ended, then of those that begin, in
// the order in which they were met, and then of all that last, oldest colliders first.
class Triggers {
public:
    explicit Triggers(ColliderIndex& colliders);

    void Step();
    // At once, for a collider that will be gone by the next step.
    void EndContactsOf(Collider& collider);
    void Forget() { contacts.clear(); }

private:
    struct Contact {
        // Both are still enabled, and have been all along.
        bool IsCurrent() const { return a->ticket == tickets.first && b->ticket == tickets.second; }

        std::pair<std::uint64_t, std::uint64_t> tickets;
        // Safe to follow while it is `open`, and in the step that found it.
        Collider* a;
        Collider* b;
        // How far along the step's move they met.
        float share;
        // Its beginning has been told, and its end has not.
        bool open = false;
    };
    using Notice = void (Component::*)(Collider&);

    static Vec3 TravelOf(const Collider& collider);
    static void Tell(const Contact& contact, Notice notice);
    static void Begin(Contact& contact);
    static void End(Contact& contact);

    void FindContacts();
    void FindBetween(Layer few, Layer many);
    void FindSwept(Collider& sphere);
    void Note(Collider& a, Collider& b, float share);
    void CarryOver();
    void BeginNew();

    ColliderIndex& colliders;
    // Both are sorted by tickets.
    std::vector<Contact> contacts;
    std::vector<Contact> previous;
    std::vector<Contact*> beginning;
};

}  // namespace coil
