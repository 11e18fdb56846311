#include "snake/SnakeBody.h"

#include "snake/Snake.h"

namespace coil {

void SnakeBody::LateStep() {
    // One that has been taken off the tail is still here until the frame ends.
    if (bodyNumber > std::ssize(snake->snakeBodies)) return;
    const Vec3 position = snake->GetPositionInSnakeV2(bodyNumber);
    Owner().SetPose({position, LookAlong(nextBody->Position() - position)});
}

}  // namespace coil
