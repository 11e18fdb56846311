#pragma once

#include <cstdint>

#include "platform/core/Current.h"

namespace coil {

// The game's clocks, in seconds. They only move when the engine is handed a frame's length.
class Time : public Current<Time> {
public:
    static constexpr float kDefaultFixedStep = 0.02f;
    // A longer frame counts as this long, so a hiccup slows the game down instead of skipping it.
    static constexpr float kLongestFrame = 0.1f;

    // The length of this frame in game time, which follows the time scale, and in real time.
    static float Delta() { return Instance().delta; }
    static float RealDelta() { return Instance().realDelta; }
    // Time since the game started.
    static double Now() { return Instance().now; }
    static double RealNow() { return Instance().realNow; }
    static std::int64_t Frame() { return Instance().frame; }

    static float Scale() { return Instance().scale; }
    static void SetScale(float scale);
    static float FixedStep() { return Instance().fixedStep; }
    static void SetFixedStep(float seconds) { Instance().fixedStep = seconds; }
    // How far this frame lies between the last physics step and the next, from 0 to 1.
    static float StepFraction();

    static int TargetFrameRate() { return Instance().targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { Instance().targetFrameRate = framesPerSecond; }

    // Starts a frame, and returns how many physics steps are due in it.
    int BeginFrame(float realSeconds);

private:
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    std::int64_t frame = 0;
    float scale = 1;
    float fixedStep = kDefaultFixedStep;
    double unstepped = 0;
    int targetFrameRate = 30;
};

}  // namespace coil
