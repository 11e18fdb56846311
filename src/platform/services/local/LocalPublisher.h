/*
 * Keeps the state of a publisher that lives inside the game: whether it is ready, which video is
 * running and whether the privacy screen is open. Reports go to the journal as lines of text,
 * while the video's notices are raised from Update, ShowRewardedVideo and SkipVideo.
 */
#pragma once

#include <map>
#include <optional>

#include "platform/services/Publisher.h"
#include "platform/services/local/Journal.h"

namespace coil {

// Stands in for the publisher's SDK. Its video is a countdown, and its privacy screen a card; the game
// draws both from the state that is kept here.
class LocalPublisher : public Publisher {
public:
    static constexpr float kVideoSeconds = 3;

    struct Settings {
        bool hasVideos = true;
        // The transparent comparison lets RemoteInt search by a string_view without building a
        // string.
        std::map<std::string, int, std::less<>> remote;
    };

    LocalPublisher(Settings settings, Journal journal)
        : settings(std::move(settings)), journal(std::move(journal)) {}

    void Initialize() override { initialized = true; }
    bool IsReady() const override { return ready; }
    void Update() override;

    void ReportGameStart() override { Report("game started"); }
    void ReportLevelStarted(int level) override { Report(fmt::format("level started {}", level)); }
    void ReportLevelCompleted(int level) override { Report(fmt::format("level completed {}", level)); }
    void ReportLevelFailed(int level) override { Report(fmt::format("level failed {}", level)); }
    int RemoteInt(std::string_view key, int fallback) const override;

    // False until the first Update after Initialize, even where videos are switched on.
    bool IsRewardedVideoAvailable() const override { return ready && settings.hasVideos; }
    void ShowRewardedVideo(std::string_view placement) override;

    void ShowRatePrompt() override { Report("rate prompt"); }
    void ShowPrivacyScreen() override { privacyScreenOpen = true; }
    bool NeedsTrackingConsent() const override;

    bool IsVideoPlaying() const { return video.has_value(); }
    float VideoSecondsLeft() const { return video ? video->secondsLeft : 0; }
    void SkipVideo();

    Settings settings;
    // Public, so that whoever draws the card can also close it.
    bool privacyScreenOpen = false;

private:
    struct Video {
        std::string placement;
        float secondsLeft = kVideoSeconds;
    };

    // The journal must hold a function, since calling an empty one throws.
    void Report(std::string_view line) const { journal("publisher", line); }
    void CloseVideo(std::string_view outcome);

    Journal journal;
    bool initialized = false;
    bool ready = false;
    // Empty while no video is shown; at most one runs at a time.
    std::optional<Video> video;
};

}  // namespace coil
