#pragma once

#include <string>
#include <string_view>

#include "platform/core/CallbackList.h"

namespace coil {

enum class AdKind { Unknown = 0, Banner = 1, OfferWall = 2, RewardedVideo = 3, Interstitial = 4 };

struct RewardPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

// The publisher's SDK: ads, level reports, remote configuration and the store's prompts.
// Its notices arrive on the main thread.
class Publisher {
public:
    virtual ~Publisher() = default;

    virtual void Initialize() = 0;
    virtual bool IsReady() const = 0;
    // Lets it deliver the notices that are due. The engine calls it once a frame, after the start steps.
    virtual void Update() = 0;

    virtual void ReportGameStart() = 0;
    virtual void ReportLevelStarted(int level) = 0;
    virtual void ReportLevelCompleted(int level) = 0;
    virtual void ReportLevelFailed(int level) = 0;
    virtual int RemoteInt(std::string_view key, int fallback) const = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;

    virtual void ShowRatePrompt() = 0;
    virtual void ShowPrivacyScreen() = 0;
    virtual bool NeedsTrackingConsent() const = 0;

    // Raised once. A listener that registers later is never called.
    CallbackList<> onReady;
    CallbackList<AdKind> onAdOpened;
    CallbackList<const RewardPlacement&> onRewarded;
    CallbackList<AdKind> onAdClosed;
};

}  // namespace coil
