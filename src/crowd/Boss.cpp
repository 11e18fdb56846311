#include "crowd/Boss.h"

#include "foundation/VectorExtensions.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/LevelLoaderAsync.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "snake/Snake.h"

namespace coil {

void Boss::Start() {
    snakeHead = Snake::Require();
    snakeHeadTransform = snakeHead->Owner();
    FindOwnBody();
}

void Boss::FindOwnBody() {
    _rigidbody = Owner().Get<RigidBody>();
    _collider = Owner().Get<Collider>();
}

EnemyLevelSetup& Boss::CurrentSetup() {
    return LevelLoaderAsync::Require().CurrentSetup();
}

void Boss::StandOnGround() {
    _collider->SetEnabled(true);
    _rigidbody->SetGravity(true);
}

float Boss::GroundSpeed() const {
    return Length(IgnoreY(_rigidbody->Velocity()));
}

}  // namespace coil
