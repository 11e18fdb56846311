#include "platform/host/FramePacer.h"

#include <algorithm>

#include <time.h>

#include "platform/core/Time.h"

namespace coil {
namespace {

// The shares of a change of pace, and of the time owed, that one frame takes up.
constexpr float kAdaptation = 0.2f;
constexpr float kRepayment = 0.1f;
constexpr float kShortestFrame = 0.0005f;

// To a point on the clock, and not for a span: a span that signals keep cutting short starts again with
// the timer's slack added each time, and a storm of them would hold the game asleep for good.
void SleepUntil(std::chrono::steady_clock::time_point due) {
    const auto sinceStart = std::chrono::duration_cast<std::chrono::nanoseconds>(due.time_since_epoch());
    const timespec at = {.tv_sec = static_cast<time_t>(sinceStart.count() / 1'000'000'000),
                         .tv_nsec = static_cast<long>(sinceStart.count() % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) continue;
}

}  // namespace

float FramePacer::AwaitFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // After a late frame the beat starts afresh, instead of hurrying to catch up.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        SleepUntil(due);
    }
    const Clock::time_point now = Clock::now();
    const float seconds = std::chrono::duration<float>(now - lastFrame).count();
    lastFrame = now;
    return Smoothed(std::min(seconds, Time::kLongestFrame));
}

float FramePacer::Smoothed(float seconds) {
    usual += (seconds - usual) * kAdaptation;
    const float given = std::max(usual + owed * kRepayment, kShortestFrame);
    owed += seconds - given;
    return given;
}

}  // namespace coil
