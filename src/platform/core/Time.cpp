#include "platform/core/Time.h"

#include "platform/core/Math.h"

namespace coil {
namespace {

// A tiny fixed step must not turn one frame into thousands of steps.
constexpr double kMostStepsPerFrame = 16;

}  // namespace

void Time::SetScale(float scale) {
    Instance().scale = std::max(scale, 0.0f);
}

float Time::StepFraction() {
    const Time& time = Instance();
    return time.fixedStep > 0 ? Clamp01(static_cast<float>(time.unstepped / time.fixedStep)) : 1;
}

int Time::BeginFrame(float realSeconds) {
    ++frame;
    realDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    delta = realDelta * scale;
    realNow += realDelta;
    now += delta;

    if (fixedStep <= 0) return 0;
    unstepped += delta;
    const double due = std::floor(unstepped / fixedStep);
    unstepped -= due * fixedStep;
    return static_cast<int>(std::min(due, kMostStepsPerFrame));
}

}  // namespace coil
