#pragma once

#include <optional>

#include "platform/core/Curve.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Task.h"

namespace coil {

// Hit-stops and slow motion. The physics step stays in proportion to the time scale.
class TimeManager : public SceneSingleton<TimeManager> {
public:
    static void SetTime(float timeScale);
    static void ResetTime() { SetTime(1); }

    // Each replaces the effect that is running. Durations are in game time, which they slow down.
    void SmallStop(float duration, float timeScale);
    void StartSlowMotionWithCurve(float duration, float from, std::optional<Curve> curve = {});

    Curve defaultCurve;

private:
    Routine HitStop(float duration, float timeScale);
    Routine SlowMotion(float duration, float from, Curve curve);
};

}  // namespace coil
