#pragma once

#include <string_view>

#include "platform/scene/SceneSingleton.h"
#include "platform/services/Publisher.h"

namespace coil {

// The one gateway to rewarded videos. It keeps the latest request's callback, and pays it once, when the
// video closes after the reward has been reported.
class AdsManager : public SceneSingleton<AdsManager> {
public:
    using RewardList = CallbackList<const RewardPlacement&>;

    // Without a video to show, the request is dropped. The callback is a method of `owner`, or a function.
    template <class Owner, class Callback>
    void ShowRewardedVideo(std::string_view placement, Owner* owner, Callback callback) {
        if (!IsRewardedVideoAvailable()) return;
        _rewardAction.Clear();
        _rewardAction.Register(owner, std::move(callback));
        Show(placement);
    }

    bool IsRewardedVideoAvailable() const;
    bool CanShowRV() const { return IsRewardedVideoAvailable(); }
    bool Ready() const { return _ready; }

    void OnHalvaneReady();
    void OnReward(const RewardPlacement& placement);
    void OnAdClose(AdKind adunit);
    void GiveReward();
    // A video that fails or is skipped simply never pays.
    void Fail() {}

    void Wake() override;
    void OnDestroyed() override { RemoveRVListeners(); }

private:
    void Show(std::string_view placement);
    void AddRVListeners();
    void RemoveRVListeners();

    RewardList _rewardAction;
    bool _giveReward = false;
    bool _ready = false;
    RewardPlacement _rewardPlacenacement;
};

}  // namespace coil
