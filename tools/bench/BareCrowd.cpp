/*
 * Rebuilds the running game's walls and stickmen as plain Bullet bodies and drives them away from
 * where the snake was at the time of copying. The constructor does all the copying; after that,
 * Step and Positions no longer touch the game.
 */
#include "bench/BareCrowd.h"

#include "crowd/Human.h"
#include "foundation/Layers.h"
#include "foundation/VectorExtensions.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"
#include "snake/Snake.h"

namespace coil::bench {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};

}  // namespace

BareCrowd::BareCrowd(std::span<const Ref<Human>> stickmen) : threat(Snake::Require().Owner().Position()) {
    world.setGravity(ToBullet(kGravity));
    world.setForceUpdateAllAabbs(false);
    CopyEnvironment();
    for (const Ref<Human> stickman : stickmen) CopyStickman(*stickman);
}

void BareCrowd::CopyEnvironment() {
    for (const Ref<BoxCollider> box : World::FindAll<BoxCollider>()) {
        const Object& object = box->Owner();
        if (box->isTrigger || !layers::kEnvironment.Contains(object.GetLayer())) continue;
        // Bullet takes half extents, and a mass of 0 makes the body static.
        AddBody(0, boxes.emplace_back(ToBullet(box->size * object.Scale() / 2.0f)),
                ToBullet(object.ToWorld(box->center), object.Rotation()), box->friction);
    }
}

void BareCrowd::CopyStickman(Human& stickman) {
    Object& object = stickman.Owner();
    const CapsuleCollider& shape = *object.Get<CapsuleCollider>();
    // All stickmen share the first one's shape. Bullet's height leaves out the round ends: a
    // radius of 0.5 and a height of 2 give 1.
    if (!capsule) capsule.emplace(shape.radius, shape.height - 2 * shape.radius);
    btRigidBody& body =
        AddBody(1, *capsule, ToBullet(object.ToWorld(shape.center), kNoRotation), shape.friction);
    body.setAngularFactor(0);
    body.setActivationState(DISABLE_DEACTIVATION);
    runners.push_back({&body, object.Rotation()});
    speed = stickman.CurrentSpeed();
    turnRate = stickman.CurrentRotationSpeed();
}

btRigidBody& BareCrowd::AddBody(float mass, btCollisionShape& shape, const btTransform& pose,
                                float friction) {
    // The world keeps pointers to bodies and shapes; a deque does not move them as it grows.
    btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape);
    body.setWorldTransform(pose);
    body.setFriction(friction);
    world.addRigidBody(&body);
    return body;
}

void BareCrowd::Step(float seconds) {
    for (auto& [body, facing] : runners) {
        const Vec3 away = IgnoreY(FromBullet(body->getCenterOfMassPosition()) - threat);
        facing = Lerp(facing, LookAlong(away), turnRate * seconds);
        // Keeps the vertical speed, so that gravity still acts.
        body->setLinearVelocity(ToBullet(facing * kForward * speed + kUp * body->getLinearVelocity().y()));
    }
    // With 0 substeps Bullet advances once by exactly the given time.
    world.stepSimulation(seconds, 0);
}

std::vector<Vec3> BareCrowd::Positions() const {
    std::vector<Vec3> positions;
    for (const Runner& runner : runners) {
        positions.push_back(FromBullet(runner.body->getCenterOfMassPosition()));
    }
    return positions;
}

}  // namespace coil::bench
