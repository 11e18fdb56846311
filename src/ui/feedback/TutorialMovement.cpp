/*
 * Derives the position from the clock alone, with no state kept between frames; one lap takes 2π /
 * `speed`.
 */
#include "ui/feedback/TutorialMovement.h"

#include "platform/core/Time.h"

namespace coil {

// A lemniscate of Bernoulli.
void TutorialMovement::FrameStep() {
    const double angle = Time::Now() * speed;
    // This is 1 at the outer tips, where the angle is 0 or π, and 1/2 at the crossing, where it is
    // π/2.
    const double reach = 2 / (3 - std::cos(2 * angle));
    const double x = std::cos(angle) * reach * radiusX;
    const double y = std::sin(2 * angle) * reach / 2 * radiusY;
    Owner().SetLocalPosition(Vec3(x, y, 0));
}

}  // namespace coil
