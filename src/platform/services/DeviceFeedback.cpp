/*
 * Plays vibrations and sounds through SDL. Motor turns a haptic into one rumble of fixed strength
 * and length. Speaker does its own mixing: Play decodes a sound and enters a playing in a map, and
 * SDL's audio thread calls Mix, which sums the samples and drops what has ended. The two threads
 * share that map, so it is touched only under the mutex.
 */
#include "platform/services/DeviceFeedback.h"

#include <map>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/core/Assets.h"
#include "platform/core/Error.h"

namespace coil {
namespace {

class Motor : public Haptics {
public:
    ~Motor() override {
        if (device) SDL_HapticClose(device);
    }

    void Play(Haptic haptic) override {
        // The flag is set before the attempt, so a failed opening is not tried again at each call.
        if (!std::exchange(opened, true)) Open();
        if (!device) return;
        const auto [strength, milliseconds] = RumbleOf(haptic);
        SDL_HapticRumblePlay(device, strength, milliseconds);
    }

private:
    static std::pair<float, Uint32> RumbleOf(Haptic haptic) {
        switch (haptic) {
            case Haptic::LightImpact: return {0.3f, 15};
            case Haptic::MediumImpact: return {0.6f, 30};
            case Haptic::HeavyImpact: return {1.0f, 50};
            case Haptic::Success: return {0.6f, 160};
            // Failure lands here: full strength for 320 ms, twice as long as Success.
            default: return {1.0f, 320};
        }
    }

    void Open() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return;
        device = SDL_HapticOpen(0);
        if (device) SDL_HapticRumbleInit(device);
    }

    bool opened = false;
    SDL_Haptic* device = nullptr;
};

class Speaker : public Audio {
public:
    ~Speaker() override {
        // Closing waits for a running callback, so Mix cannot use the members while they are being
        // destroyed.
        if (device) SDL_CloseAudioDevice(device);
    }

    // Sounds are not placed in space: a phone's speaker could not tell.
    Voice Play(std::string_view soundId, Vec3) override {
        if (!std::exchange(opened, true)) Open();
        if (!device) return 0;
        // Map entries do not move, so the spans held in playing stay valid while further sounds
        // are added.
        std::vector<float>& samples = sounds[std::string(soundId)];
        // Done before the lock is taken, so that reading and decoding a file does not hold up the
        // audio thread.
        if (samples.empty()) samples = Read(fmt::format("sounds/{}.wav", soundId));
        const std::scoped_lock lock(mutex);
        // The count is raised first, so voices start at 1 and 0 is left to mean that nothing
        // plays.
        playing[++lastVoice] = {samples};
        return lastVoice;
    }

    void SetPitch(Voice voice, float pitch) override {
        const std::scoped_lock lock(mutex);
        // Asking first keeps a voice that has ended from being entered again by the index
        // operator. A pitch of 0 would never reach the end, and a negative one would read before
        // the first sample.
        if (playing.contains(voice) && pitch > 0) playing[voice].pitch = pitch;
    }

private:
    static constexpr int kRate = 44100;

    struct Playing {
        std::span<const float> samples;
        float pitch = 1;
        double place = 0;

        bool IsOver() const { return place >= static_cast<double>(samples.size()); }
    };

    static std::vector<float> Read(const std::string& path) {
        const std::string file = assets::ReadText(path);
        SDL_AudioSpec format;
        Uint8* data = nullptr;
        Uint32 size = 0;
        if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &format, &data,
                            &size)) {
            throw Error("{}: {}", path, SDL_GetError());
        }
        SDL_AudioStream* stream =
            SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, 1, kRate);
        SDL_AudioStreamPut(stream, data, static_cast<int>(size));
        // Makes the converter give out the samples it still holds back for resampling; without it
        // the sound's tail would be missing.
        SDL_AudioStreamFlush(stream);
        const int bytes = SDL_AudioStreamAvailable(stream);
        std::vector<float> samples(bytes / sizeof(float));
        SDL_AudioStreamGet(stream, samples.data(), bytes);
        SDL_FreeAudioStream(stream);
        SDL_FreeWAV(data);
        return samples;
    }

    void Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        SDL_AudioSpec wanted{
            .freq = kRate, .format = AUDIO_F32SYS, .channels = 1, .samples = 512, .userdata = this};
        wanted.callback = [](void* speaker, Uint8* buffer, int bytes) {
            static_cast<Speaker*>(speaker)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
        };
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device) SDL_PauseAudioDevice(device, 0);
    }

    // Runs on the audio thread.
    void Mix(std::span<float> out) {
        std::ranges::fill(out, 0.0f);
        const std::scoped_lock lock(mutex);
        for (auto& [voice, sound] : playing) {
            // Pitch is the step through the samples: at 1.5, a sound of 3 samples is read at
            // places 0 and 1.5, that is samples 0 and 1, and is over at 3.0. The place is kept
            // between buffers.
            for (size_t i = 0; i < out.size() && !sound.IsOver(); ++i, sound.place += sound.pitch) {
                out[i] += sound.samples[static_cast<size_t>(sound.place)];
            }
        }
        std::erase_if(playing, [](const auto& entry) { return entry.second.IsOver(); });
    }

    bool opened = false;
    SDL_AudioDeviceID device = 0;
    std::map<std::string, std::vector<float>> sounds;
    std::mutex mutex;
    std::map<Voice, Playing> playing;
    Voice lastVoice = 0;
};

}  // namespace

std::shared_ptr<Haptics> DeviceHaptics() {
    return std::make_shared<Motor>();
}

std::shared_ptr<Audio> DeviceAudio() {
    return std::make_shared<Speaker>();
}

}  // namespace coil
