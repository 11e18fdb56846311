/*
 * Plays the publisher's part from Update: readiness is announced in the first update after
 * Initialize, and a shown video counts down in real time until it pays its reward and closes.
 */
#include "platform/services/local/LocalPublisher.h"

#include "platform/core/Device.h"
#include "platform/core/Time.h"

namespace coil {

void LocalPublisher::Update() {
    if (initialized && !ready) {
        ready = true;
        onReady.Raise();
    }
    if (!video) return;
    video->secondsLeft -= Time::RealDelta();
    // With steps of one second, the third update brings 3 to 0 and ends the video.
    if (video->secondsLeft > 0) return;
    onRewarded.Raise({video->placement, "Reward", 1});
    CloseVideo("watched");
}

int LocalPublisher::RemoteInt(std::string_view key, int fallback) const {
    const auto found = settings.remote.find(key);
    return found == settings.remote.end() ? fallback : found->second;
}

bool LocalPublisher::NeedsTrackingConsent() const {
    return Device::Kind() == DeviceKind::Ios;
}

void LocalPublisher::ShowRewardedVideo(std::string_view placement) {
    if (video || !IsRewardedVideoAvailable()) return;
    video = Video{std::string(placement)};
    onAdOpened.Raise(AdKind::RewardedVideo);
}

void LocalPublisher::SkipVideo() {
    if (video) CloseVideo("skipped");
}

void LocalPublisher::CloseVideo(std::string_view outcome) {
    Report(fmt::format("video {} {}", outcome, video->placement));
    // Cleared after the report, which still reads the placement, and before the notice, whose
    // listeners may then show another video.
    video.reset();
    onAdClosed.Raise(AdKind::RewardedVideo);
}

}  // namespace coil
