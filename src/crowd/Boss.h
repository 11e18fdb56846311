#pragma once

#include "platform/core/Bounds.h"
#include "platform/scene/Object.h"

namespace coil {

class EnemyLevelSetup;
class RigidBody;
class Snake;

// The foe of a boss level. It is not eaten but hit, and every hit is a step toward the level's goal.
class Boss : public Component {
public:
    // One hit by a loop.
    virtual void Damage() {}
    // How many hits it takes.
    virtual int GetForceGoal() const = 0;
    // The room that it takes up in the world, and takes up where it is headed, for the camera to keep in
    // sight. Its body's, unless it is more than its body.
    virtual Bounds Extent() const;

    void Start() override;
    // The camera looks over the bosses that are running.
    void OnEnabled() override;
    void OnDisabled() override;

    float currentSpeed = 3;

protected:
    static EnemyLevelSetup& CurrentSetup();
    void FindOwnBody();
    void StandOnGround();
    float SnakeHeadScale() const { return snakeHeadTransform->LocalScale().x; }
    float GroundSpeed() const;

    Ref<Object> snakeHeadTransform;
    Ref<Snake> snakeHead;
    Ref<RigidBody> _rigidbody;
    Ref<Collider> _collider;
};

}  // namespace coil
