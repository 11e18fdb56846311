#include "platform/host/FramePacer.h"

#include <algorithm>
#include <thread>

#include "platform/core/Time.h"

namespace coil {
namespace {

// The shares of a change of pace, and of the time owed, that one frame takes up.
constexpr float kAdaptation = 0.2f;
constexpr float kRepayment = 0.1f;
constexpr float kShortestFrame = 0.0005f;

}  // namespace

float FramePacer::AwaitFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // After a late frame the beat starts afresh, instead of hurrying to catch up.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(due);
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
