/*
 * Carries a request for a rewarded video through to its payment. Once the publisher is ready, the
 * manager listens for rewards and closed ads: OnReward remembers the placement, and OnAdClose pays
 * it. In the editor a popup takes the place of the video and calls the same two handlers, so both
 * paths end in GiveReward.
 */
#include "services/AdsManager.h"

#include "foundation/PopupManager.h"
#include "platform/core/Device.h"
#include "platform/services/Services.h"
#include "services/RewardedVideoPopup.h"

namespace coil {
namespace {

std::string Describe(const RewardPlacement& placement) {
    return fmt::format("{} : {} : {}", placement.placementName, placement.rewardName, placement.rewardAmount);
}

std::string_view NameOf(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return "Banner";
        case AdKind::OfferWall: return "OfferWall";
        case AdKind::RewardedVideo: return "RewardedVideo";
        case AdKind::Interstitial: return "Interstitial";
        default: return "Unknown";
    }
}

}  // namespace

void AdsManager::Wake() {
    Services::GetPublisher().onReady.Register(this, &AdsManager::OnHalvaneReady);
}

void AdsManager::OnHalvaneReady() {
    _ready = true;
    // The listeners wait for the publisher to be ready, as does the flag that Ready() returns.
    AddRVListeners();
}

void AdsManager::AddRVListeners() {
    Log::Info("*** ADD LISTENERS ");
    Services::GetPublisher().onRewarded.Register(this, &AdsManager::OnReward);
    Services::GetPublisher().onAdClosed.Register(this, &AdsManager::OnAdClose);
}

void AdsManager::RemoveRVListeners() {
    Log::Info("*** REMOVE LISTENERS ");
    Services::GetPublisher().onRewarded.Unregister(this, &AdsManager::OnReward);
    Services::GetPublisher().onAdClosed.Unregister(this, &AdsManager::OnAdClose);
}

bool AdsManager::IsRewardedVideoAvailable() const {
    return Services::GetPublisher().IsRewardedVideoAvailable();
}

void AdsManager::Show(std::string_view placement) {
    if (Device::InEditor()) return PopupManager::instance->ShowPopup(*RewardedVideoPopup::instance);
    Log::Info("*** SHOW REWARDED VIDEO {}", placement);
    Services::GetPublisher().ShowRewardedVideo(placement);
}

void AdsManager::OnReward(const RewardPlacement& placement) {
    Log::Info("*** ON REWARD {}", Describe(placement));
    // Nothing is paid yet. The placement is kept here because the close event brings just the kind
    // of ad.
    _giveReward = true;
    _rewardPlacenacement = placement;
}

void AdsManager::OnAdClose(AdKind adunit) {
    Log::Info("*** AD CLOSE {}", NameOf(adunit));
    // A banner that closes in between leaves the pending reward alone, and a video closed without
    // a reported reward pays nothing.
    if (adunit == AdKind::RewardedVideo && _giveReward) GiveReward();
}

void AdsManager::GiveReward() {
    Log::Info("*** GIVE REWARD {}", Describe(_rewardPlacenacement));
    _rewardAction.Raise(_rewardPlacenacement);
    // Dropping the callback and the flag makes the payment happen once: a second close finds no
    // reward pending.
    _rewardAction.Clear();
    _giveReward = false;
}

}  // namespace coil
