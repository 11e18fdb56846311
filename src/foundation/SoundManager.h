#pragma once

#include <string>
#include <vector>

#include "foundation/Manager.h"
#include "platform/services/Feedback.h"

namespace coil {

// Raises the pitch of one sound with every play, and lets it drop back after a pause.
class SoundPitchUpdator : public Component {
public:
    void Init(std::string id, float firstPitch, float increase, float highestPitch, float resetSeconds);
    void IncreasePitch();

    void Wake() override { Owner().KeepAcrossScenes(); }
    void FrameStep() override;

    std::string audioId;
    float defaultPitch = 1;
    float pitchIncrease = 0.05f;
    float maxPitch = 2;
    float timeToReset = 0.5f;
    float currentPitch = 0;

private:
    float currentTime = 0;
};

class SoundManager : public Manager<SoundManager> {
public:
    void PlayAudio(const std::string& audioId, const Object& transform);
    // The settings count the first time that a sound is played this way.
    void PlayAudioWithPitch(const std::string& audioId, float defaultPitch, float pitchIncrease,
                            float maxPitch, float timeToReset);

    std::vector<Ref<SoundPitchUpdator>> soundPitchUpdators;

private:
    Audio::Voice _audioObject = 0;
};

}  // namespace coil
