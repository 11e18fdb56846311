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
// The mean size of the rings, and so of their spacing, in head scales.
constexpr float kMeanRingSize = 0.85f;

}  // namespace

void SnakeGirth::FrameStep() {
    if (snake->HeadScale() == fittedScale) return;
    fittedScale = snake->HeadScale();
    FitColliders();
    FitRings();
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
    rings->incrementalRadius = taper * fittedScale * kMeanRingSize;
}

}  // namespace coil
