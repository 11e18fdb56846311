/*
 * Holds what bosses have in common: the link to the player's snake, their own body, and their
 * place in the roster, which they join and leave as they are enabled and disabled.
 */
#include "crowd/Boss.h"

#include "foundation/VectorExtensions.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/LevelLoaderAsync.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Roster.h"
#include "snake/Snake.h"

namespace coil {

void Boss::Start() {
    snakeHead = Snake::Require();
    snakeHeadTransform = snakeHead->Owner();
    FindOwnBody();
}

void Boss::OnEnabled() {
    Roster<Boss>::Join(*this);
}

void Boss::OnDisabled() {
    Roster<Boss>::Leave(*this);
}

Bounds Boss::Extent() const {
    const Ref<CapsuleCollider> body = Owner().Get<CapsuleCollider>();
    if (!body) return Bounds::Around(Owner().Position(), Vec3(Owner().Scale().x));
    const float scale = Owner().Scale().x;
    const Vec3 middle = Owner().Position() + Owner().Rotation() * (body->center * scale);
    // Half sizes, scaled but not turned, which suits an upright body. Radius 0.5, height 2 and
    // scale 3 give {1.5, 3, 1.5}.
    return Bounds::Around(middle, Vec3(body->radius, body->height / 2, body->radius) * scale);
}

// Kept apart from Start because DividingBoss::Jump needs the body right after a copy is made.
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
