#include "content/snake/SnakeGirth.h"

#include "platform/physics/Collider.h"
#include "snake/ChinSnake.h"
#include "snake/Snake.h"
#include "snake/SnakeBody.h"
#include "snake/SnakeSize.h"

namespace coil {
namespace {

// Colliders thicken by no more than this from one segment to the next, to stay clear of the head.
constexpr float kSteepestWidening = 0.08f;

}  // namespace

void SnakeGirth::FrameStep() {
    FitRings();
    if (snake->HeadScale() == fittedScale) return;
    fittedScale = snake->HeadScale();
    FitColliders();
}

void SnakeGirth::FitColliders() const {
    for (const Ref<SnakeBody> segment : snake->snakeBodies) {
        const float number = static_cast<float>(segment->bodyNumber);
        const float tubeRadius = fittedScale - snake->snakeBelly->incrementalRadius * number;
        const float wanted = std::min(tubeRadius, kSteepestWidening * number);
        Object& object = segment->Owner();
        object.SetLocalScale(std::max(wanted / object.Get<SphereCollider>()->radius, 1.0f));
    }
}

void SnakeGirth::FitRings() const {
    const float taper = snake->snakeBelly->incrementalRadius / snake->length;
    // Rings lie their own size apart. With this as their mean, the last fits the tube as the first does.
    const float meanSize = snake->HeadScale() / (1 + taper * static_cast<float>(rings->chinsList.size()) / 2);
    rings->incrementalRadius = taper * meanSize;
}

}  // namespace coil
