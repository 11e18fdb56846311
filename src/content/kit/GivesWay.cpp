/*
 * Fades a group while its object hides what the camera keeps in sight. LateStep moves the alpha
 * towards a target picked by Covers, which treats both objects as balls seen from the eye and
 * checks whether their outlines overlap.
 */
#include "content/kit/GivesWay.h"

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphics.h"

namespace coil::kit {
namespace {

constexpr float kFaint = 0.15f;
constexpr float kFadeSeconds = 0.2f;

// The angle that a ball fills, seen from a distance.
float HalfAngle(float radius, float distance) {
    // Inside the ball the ratio stays at 1, a quarter turn, where asin is still defined.
    return std::asin(std::min(radius / std::max(distance, radius), 1.0f));
}

}  // namespace

void GivesWay::LateStep() {
    const float wanted = Covers() ? kFaint : 1;
    const float step = Time::Delta() / kFadeSeconds;
    // Moves by one step at most and stops on the target: 0.02 seconds take alpha from 1 to 0.9.
    group->alpha = std::clamp(wanted, group->alpha - step, group->alpha + step);
}

bool GivesWay::Covers() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !camera->keptInSight) return false;
    const Object& kept = *camera->keptInSight;
    const Vec3 eye = camera->Owner().Position();
    const Vec3 toSign = Owner().Position() - eye, toKept = kept.Position() - eye;
    if (Length(toSign) >= Length(toKept)) return false;
    // Rounding can push the dot product just past 1, where acos gives no number.
    const float apart = std::acos(std::clamp(glm::dot(Unit(toSign), Unit(toKept)), -1.0f, 1.0f));
    return apart < HalfAngle(radius * Owner().Scale().x, Length(toSign)) +
                       HalfAngle(camera->sightRadius * kept.Scale().x, Length(toKept));
}

}  // namespace coil::kit
