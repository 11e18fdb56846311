#pragma once

#include <memory>
#include <span>

#include "platform/physics/Touches.h"

namespace coil {

// Bullet's constraint solver, given one step's bodies at a time. Bullet's own world is not used: it takes
// a pass over every pair to remove one body, and its general collision tests are slow and, on ground as
// large and as far out as ours, inexact.
// Bodies that cannot turn are left to `WalkerSolver`.
class Solver {
public:
    // In place of a body's index: something that does not give way.
    static constexpr int kFixed = -1;

    // The solver changes the velocities, and shifts the pose out of overlaps.
    struct Body {
        bool Turns() const { return inertia != Vec3{}; }

        Vec3 center;
        Quat rotation;
        Vec3 velocity;
        Vec3 spin;
        float mass;
        // About its own axes. Zero keeps it from turning.
        Vec3 inertia;
    };
    struct Contact {
        int a;
        int b;
        Touch touch;
        float friction;
    };
    // Holds a point of one body to a point of another. Both are given in the world.
    struct Pin {
        int a;
        int b;
        Vec3 onA;
        Vec3 onB;
    };

    // Overlaps this shallow are left alone, so that what rests keeps touching.
    static constexpr float kSlop = 0.002f;
    // The share of an overlap that a step undoes.
    static constexpr float kPushOut = 0.4f;
    // Walls and ground are solved last in every round, so a few rounds only leave a crowd a little soft.
    static constexpr int kRounds = 4;
    // For each body, so that buffers can be made large enough from the start.
    static constexpr size_t kUsualContacts = 6;

    Solver();
    ~Solver();

    void Solve(std::span<Body> bodies, std::span<const Contact> contacts, std::span<const Pin> pins,
               float seconds);

private:
    struct Workspace;
    std::unique_ptr<Workspace> workspace;
};

}  // namespace coil
