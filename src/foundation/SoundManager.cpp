/*
 * Plays sounds at a position, and can raise the pitch of a sound that is repeated quickly. Each
 * audio id played that way gets its own updator object, which holds the pitch for the next play
 * and lets it drop once its countdown runs out.
 */
#include "foundation/SoundManager.h"

#include "platform/core/Time.h"
#include "platform/services/Services.h"

namespace coil {

void SoundPitchUpdator::Init(std::string id, float firstPitch, float increase, float highestPitch,
                             float resetSeconds) {
    audioId = std::move(id);
    currentPitch = defaultPitch = firstPitch;
    pitchIncrease = increase;
    maxPitch = highestPitch;
    timeToReset = resetSeconds;
}

void SoundPitchUpdator::IncreasePitch() {
    // From 1 with steps of 0.05 and a maximum of 2, the plays sound at 1, 1.05, 1.1 and so on,
    // then stay at 2.
    currentPitch = std::min(currentPitch + pitchIncrease, maxPitch);
    // Every play restarts the countdown, so the pitch climbs for as long as the plays keep coming.
    currentTime = timeToReset;
}

void SoundPitchUpdator::FrameStep() {
    currentTime -= Time::Delta();
    if (currentTime <= 0) currentPitch = 1;
}

void SoundManager::PlayAudio(const std::string& audioId, const Object& transform) {
    Services::GetAudio().Play(audioId, transform.Position());
}

void SoundManager::PlayAudioWithPitch(const std::string& audioId, float defaultPitch, float pitchIncrease,
                                      float maxPitch, float timeToReset) {
    _audioObject = Services::GetAudio().Play(audioId, Owner().Position());
    auto found = std::ranges::find(soundPitchUpdators, audioId, &SoundPitchUpdator::audioId);
    if (found == soundPitchUpdators.end()) {
        SoundPitchUpdator& added = Object::Create(audioId + "UPDATOR").Add<SoundPitchUpdator>();
        added.Init(audioId, defaultPitch, pitchIncrease, maxPitch, timeToReset);
        // Growing the vector invalidates the old iterator, so the one that emplace returns
        // replaces it.
        found = soundPitchUpdators.emplace(found, added);
    }
    SoundPitchUpdator& updator = **found;
    Services::GetAudio().SetPitch(_audioObject, updator.currentPitch);
    // Raised only after the pitch was applied, so the first play sounds at the default pitch.
    updator.IncreasePitch();
}

}  // namespace coil
