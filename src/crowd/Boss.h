#pragma once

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

    void Start() override;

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
