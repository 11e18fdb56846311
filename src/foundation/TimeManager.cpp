/*
 * Each effect runs as a routine that changes the time scale and puts it back to 1 at its end.
 * Starting one stops the others first, as two would overwrite each other's scale.
 */
#include "foundation/TimeManager.h"

#include "platform/core/Time.h"

namespace coil {

void TimeManager::SetTime(float timeScale) {
    Time::SetScale(timeScale);
    // At a scale of 0.5 the step is halved too, so physics still steps as often per real second.
    Time::SetFixedStep(timeScale * Time::kDefaultFixedStep);
}

void TimeManager::SmallStop(float duration, float timeScale) {
    StopRoutines();
    HitStop(duration, timeScale);
}

void TimeManager::StartSlowMotionWithCurve(float duration, float from, std::optional<Curve> curve) {
    StopRoutines();
    SlowMotion(duration, from, curve.value_or(defaultCurve));
}

Routine TimeManager::HitStop(float duration, float timeScale) {
    SetTime(timeScale);
    co_await GameSeconds(duration);
    ResetTime();
}

Routine TimeManager::SlowMotion(float duration, float from, Curve curve) {
    for (float t = 0; t < 1;) {
        t += Time::Delta() / duration;
        SetTime(Lerp(from, 1.0f, curve.Evaluate(t)));
        co_await NextFrame();
    }
    ResetTime();
}

}  // namespace coil
