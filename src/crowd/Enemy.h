#pragma once

#include "platform/scene/Object.h"

namespace coil {

class Eatable;
class RigidBody;
class Snake;

// A creature that minds the snake. Each frame it picks a state, and each physics step it moves by it.
class Enemy : public Component {
public:
    enum class EnemyState { Idle, InRange, ResetingState };
    enum class AnimationState { Idle, Running, Floating };

    void UpdateSpeed();
    float CurrentSpeed() const { return _currentSpeed; }
    float CurrentRotationSpeed() const { return _currentRotationSpeed; }
    // The unit of ranges and hops.
    float SnakeHeadScale() const;
    bool IsSnakeInRange() const;
    EnemyState CurrentEnemyState() const { return currentEnemyState; }
    // A change calls the new state's handler.
    void SetCurrentEnemyState(EnemyState state);

    // The pool runs this again for every new placement.
    void Start() override;
    void FrameStep() override;
    void PhysicsStep() override;
    void OnDisabled() override { StopTasks(); }

    Ref<Eatable> eatable;
    Ref<RigidBody> _rigidbody;
    Ref<Collider> _collider;
    float speed = 0;
    float rotationSpeed = 0;
    // It is not in the level's layout, and adds itself to the goal.
    bool aditional = false;

protected:
    virtual void OnIdle() = 0;
    virtual void OnRange() = 0;
    virtual void OnResetingState() = 0;
    virtual void IdleFixedUpdate() = 0;
    virtual void RangeFixedUpdate() = 0;

    // Whether it stands on the ground and can be caught, or passes through everything.
    void SetSolid(bool solid);
    // One physics step of running from the snake.
    void Flee();
    // The index of the level that it stands in, which may be the one that is loaded ahead.
    int OwnLevel() const;

    float _currentSpeed = 0;
    float _currentRotationSpeed = 0;
    Vec3 _startPosition{};
    Quat _startRotation = kNoRotation;
    AnimationState currentAnimationState = AnimationState::Idle;
    Ref<Snake> _snakeHead;
    Ref<Object> _snakeHeadTransform;

private:
    EnemyState currentEnemyState = EnemyState::Idle;
};

}  // namespace coil
