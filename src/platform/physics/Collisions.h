#pragma once

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Touches.h"

namespace coil {

// Tells solid colliders, if their objects listen, when they begin to touch.
class Collisions {
public:
    // `closing` is how much nearer they are about to come in this step.
    void Note(Collider& a, Collider& b, const Touch& touch, float closing);
    // Ends the step.
    void Tell();

private:
    using Tickets = std::pair<std::uint64_t, std::uint64_t>;
    struct Bump {
        Collider* a;
        Collider* b;
        Vec3 point;
        Vec3 normal;
    };

    static void Tell(Collider& own, const Collision& collision);

    std::vector<Tickets> touching;
    // In the last step, sorted.
    std::vector<Tickets> touched;
    std::vector<Bump> bumps;
};

}  // namespace coil
