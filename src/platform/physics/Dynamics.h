#pragma once

#include <vector>

#include "platform/physics/ColliderIndex.h"
#include "platform/physics/Collisions.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Solver.h"

namespace coil {

// Moves the rigid bodies. Every step starts from the objects as the rules have left them, so there is no
// second world to keep in line. A body that has lain still for a while sleeps until something reaches it.
class Dynamics {
public:
    explicit Dynamics(ColliderIndex& colliders) : colliders(colliders) {}

    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    void Step(float stepSeconds);
    void ShowBetweenSteps(float fraction);

private:
    // A body that takes part in this step.
    struct Mover {
        RigidBody* body;
        // Its centre of mass as the step begins.
        Vec3 start;
        // It has looked far enough around to go this far.
        float longestMove = std::numeric_limits<float>::infinity();
    };

    static bool IsFree(const RigidBody* body) { return body && !body->kinematic; }
    static const RigidBody* TopOfChain(const RigidBody& body);

    void WakeDisturbed();
    void WakeJointed();
    void EnlistAwake();
    int Enlist(RigidBody& body);
    void FindContacts(int index);
    bool AddContacts(int index, Collider& other, float margin);
    void FindPins();
    void Advance();
    void KeepOutOfWalls();
    void PlaceObjects();
    void Place(int index);

    ColliderIndex& colliders;
    Solver solver;
    Collisions collisions;
    std::vector<RigidBody*> bodies;

    float seconds = 0;
    // These two run side by side.
    std::vector<Mover> movers;
    std::vector<Solver::Body> motions;
    std::vector<Solver::Contact> contacts;
    std::vector<Solver::Pin> pins;
    std::vector<std::pair<int, int>> tumblersByDepth;
    Touches touches;
};

}  // namespace coil
