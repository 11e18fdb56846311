/*
 * Moves a clip's time by the real frame delta, forward or back, until it reaches an end and
 * disables itself, or wraps round if it loops.
 */
#include "platform/anim/Tween.h"

#include "platform/core/Time.h"

namespace coil {

void Tween::Play() {
    PlayFrom(time < clip.Seconds() ? time : 0);
}

void Tween::PlayFrom(float seconds) {
    SetTime(seconds);
    Run(1);
}

void Tween::Rewind() {
    Run(-1);
}

void Tween::SetTime(float seconds) {
    time = seconds;
    clip.Sample(time);
}

void Tween::Run(int newDirection) {
    direction = newDirection;
    SetEnabled(true);
}

void Tween::Wake() {
    if (mode == Mode::Loop) Play();
    // An idle tween takes no frame steps.
    if (direction == 0) Stop();
}

void Tween::FrameStep() {
    const float length = clip.Seconds();
    const float next = time + static_cast<float>(direction) * Time::RealDelta();
    // The overshoot is carried over: at a length of 2, 2.1 becomes 0.1. A loop of zero length
    // falls through and stops.
    if (mode == Mode::Loop && next >= length && length > 0) return SetTime(std::fmod(next, length));
    SetTime(std::clamp(next, 0.0f, length));
    if (direction > 0 ? next >= length : next <= 0) Stop();
}

}  // namespace coil
