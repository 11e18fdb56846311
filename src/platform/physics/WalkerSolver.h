#pragma once

#include <vector>

#include "platform/physics/Solver.h"

namespace coil {

// Solves the contacts in which nothing can turn, which are all those of a crowd. It takes the steps that
// Bullet takes, but without spins a contact fits in one cache line where Bullet's takes more than a dozen.
class WalkerSolver {
public:
    static bool Takes(const Solver::Contact& contact, std::span<const Solver::Body> bodies);

    // It leaves out the contacts that it does not take.
    void Solve(std::span<Solver::Body> bodies, std::span<const Solver::Contact> contacts, float seconds);

private:
    struct Walker {
        Vec3 velocity;
        // Its way out of overlaps, which flings nothing because it is forgotten after the step.
        Vec3 shift;
        float inverseMass;
    };
    struct Row {
        int a;
        int b;
        Vec3 normal;
        // Of the two together.
        float mass;
        float friction;
        // The least speed at which the two must part, and how far they must be shifted apart.
        float leastSpeed;
        float leastShift;
        // What the rounds so far have applied.
        float impulse = 0;
        float shove = 0;
        Vec3 grip{};
    };

    void Load(std::span<const Solver::Body> bodies, std::span<const Solver::Contact> contacts, float seconds);
    void AddRow(const Solver::Contact& contact, float seconds);
    void Part(const Row& row, Vec3 Walker::*motion, float least, float& applied);
    void Grip(Row& row);
    void Apply(const Row& row, Vec3 Walker::*motion, Vec3 impulse);

    // The last one stands for all that is fixed.
    std::vector<Walker> walkers;
    std::vector<Row> rows;
};

}  // namespace coil
