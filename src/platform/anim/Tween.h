#pragma once

#include "platform/anim/Clip.h"

namespace coil {

// Plays one clip, in real time, forward or back. It holds still while its object is inactive.
class Tween : public Component {
public:
    enum class Mode {
        Once,
        // Plays by itself, round and round, whenever its object is active.
        Loop,
    };

    explicit Tween(Clip clip = {}, Mode mode = Mode::Once) : clip(std::move(clip)), mode(mode) {}

    // Forward from where it stands, or from the start if it stands at the end.
    void Play();
    void PlayFrom(float seconds);
    // Plays back to the start.
    void Rewind();
    void Stop() { SetEnabled(false); }
    void SetTime(float seconds);
    bool IsPlaying() const { return direction != 0 && IsEnabled(); }

    void Wake() override;
    void FrameStep() override;

    Clip clip;

private:
    void Run(int newDirection);

    Mode mode;
    float time = 0;
    int direction = 0;
};

}  // namespace coil
