#pragma once

#include <deque>
#include <span>

#include <btBulletDynamicsCommon.h>

#include "platform/scene/Object.h"

namespace coil {
class Human;
}

namespace coil::bench {

// The yardstick for the game's crowd: the same capsules on the same floor between the same walls, turned
// and driven the same way, in a Bullet world with its usual settings and nothing else.
class BareCrowd {
public:
    // Copies them, and their level, from the running game.
    explicit BareCrowd(std::span<const Ref<Human>> stickmen);

    void Step(float seconds);
    std::vector<Vec3> Positions() const;

private:
    struct Runner {
        btRigidBody* body;
        Quat facing;
    };

    void CopyEnvironment();
    void CopyStickman(Human& stickman);
    btRigidBody& AddBody(float mass, btCollisionShape& shape, const btTransform& pose, float friction);

    Vec3 threat;
    float speed = 0;
    float turnRate = 0;
    std::vector<Runner> runners;

    std::deque<btBoxShape> boxes;
    std::optional<btCapsuleShape> capsule;
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace coil::bench
