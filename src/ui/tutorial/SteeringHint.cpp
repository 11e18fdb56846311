#include "ui/tutorial/SteeringHint.h"

#include "platform/core/Time.h"
#include "platform/input/Joystick.h"
#include "platform/scene/World.h"
#include "platform/ui/Graphics.h"
#include "ui/tutorial/Tutorial.h"

namespace coil {
namespace {

// A tap that slips a little is not steering yet.
constexpr float kSteeringDeflection = 0.5f;
constexpr float kFadeSeconds = 0.4f;

}  // namespace

void SteeringHint::Wake() {
    view->Owner().SetActive(false);
    World::OnSceneLoaded().Register(this, &SteeringHint::OnSceneLoaded);
}

// The tutorial arrives with its level.
void SteeringHint::OnSceneLoaded(Scene& /*scene*/) {
    const Ref<Tutorial> tutorial = Tutorial::Find().UnwrapOr(nullptr);
    if (tutorial && !tutorial->TutoFinished() && !steered) view->Owner().SetActive(true);
}

void SteeringHint::FrameStep() {
    if (!view->Owner().IsActive()) return;
    if (Length(Joystick::Axes()) > kSteeringDeflection) steered = true;
    if (!steered) return;
    view->alpha = Clamp01(view->alpha - Time::RealDelta() / kFadeSeconds);
    if (view->alpha == 0) view->Owner().SetActive(false);
}

}  // namespace coil
