/*
 * Declares the interfaces for vibration and sound; Play hands back a Voice, by which SetPitch
 * later reaches that one playing and no other.
 */
#pragma once

#include <string_view>

#include "platform/core/Math.h"

namespace coil {

enum class Haptic { LightImpact, MediumImpact, HeavyImpact, Success, Failure };

class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void Play(Haptic haptic) = 0;
};

class Audio {
public:
    // One playing of a sound.
    using Voice = int;

    virtual ~Audio() = default;

    virtual Voice Play(std::string_view soundId, Vec3 position) = 0;
    virtual void SetPitch(Voice voice, float pitch) = 0;
};

}  // namespace coil
