#pragma once

#include <chrono>

namespace coil {

// Holds frames to a rate, and evens out their lengths without gaining or losing time.
class FramePacer {
public:
    // Sleeps until the next frame is due, and returns its length in seconds. A rate of 0 or less never waits.
    float AwaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    float Smoothed(float seconds);

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    float usual = 1.0f / 60;
    // Real time that the game has not been given yet.
    float owed = 0;
};

}  // namespace coil
