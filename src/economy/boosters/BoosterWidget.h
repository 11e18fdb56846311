#pragma once

#include <string>

#include "platform/core/CallbackList.h"
#include "platform/scene/Object.h"

namespace coil {

class AdsManager;
class Booster;
class Button;
class Text;
struct RewardPlacement;

// One booster on the bar: an offer while it is idle, a countdown while it runs.
class BoosterWidget : public Component {
public:
    void Setup(Booster& b);
    void ShowRV();
    void ActivateBooster(const RewardPlacement& placement);
    void OnBoosterFinished() { BoosterFinished.Raise(Owner()); }
    bool IsBoosting() const;
    bool Active() const { return _active; }

    void Wake() override;
    // The bar shows a widget in its own step, and it must look right in that same frame.
    void OnEnabled() override { FrameStep(); }
    void FrameStep() override;
    void OnDestroyed() override;

    std::string PlacementID;
    Ref<Booster> currentBooster;
    // The offer, and the countdown.
    Ref<Object> boosterButtonObject;
    Ref<Object> boosterFeedbackButton;
    Ref<Text> boosterFeedbackText;
    // The boost's duration; may be left out.
    Ref<Text> boosterValueText;
    Ref<Button> boosterButton;
    Ref<Object> videoIcon;
    Ref<Object> videoLoadingIcon;
    CallbackList<Object&> BoosterFinished;
    SceneEvent<> onBoosterActivated;

private:
    bool _active = false;
    Ref<AdsManager> _adsManager;
};

}  // namespace coil
