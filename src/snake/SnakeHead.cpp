/*
 * Sorts what the head touches by its tag: its own body closes a loop, bills and eggs are picked
 * up, and creatures are bitten in a fever. Entering and leaving a safe area set and clear one flag
 * on the snake.
 */
#include "snake/SnakeHead.h"

#include "crowd/Eatable.h"
#include "foundation/Tags.h"
#include "platform/physics/Collider.h"
#include "snake/MeshGenerator.h"
#include "snake/Pickups.h"
#include "snake/Snake.h"
#include "snake/SnakeBody.h"

namespace coil {
namespace {

// The head brushes these segments in any tight turn.
constexpr int kNeckSegments = 5;

}  // namespace

void SnakeHead::Wake() {
    snake = Owner().Get<Snake>();
}

void SnakeHead::OnContactBegins(Collider& other) {
    const Object& touched = other.Owner();
    if (touched.HasTag(tags::kSnakeBody)) {
        const int number = touched.Get<SnakeBody>()->bodyNumber;
        // Segment 5 is ignored, while segment 6 captures what segments 1 to 5 enclose.
        if (number > kNeckSegments) meshGenerator->GenerateMesh(snake->snakeBodies, number);
    }
    CollectEgg(touched);
    CollectBill(touched);
    if (touched.HasTag(tags::kSafeArea)) snake->isOnSafeSpot = true;
    // Outside a fever the head does nothing to a creature.
    if (touched.HasTag(tags::kEatable) && snake->HasFever()) {
        if (const Ref<Eatable> creature = touched.Get<Eatable>()) creature->Damage();
    }
}

void SnakeHead::OnContactEnds(Collider& other) {
    if (other.HasTag(tags::kSafeArea)) snake->isOnSafeSpot = false;
}

}  // namespace coil
