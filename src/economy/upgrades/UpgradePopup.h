#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace coil {

class CanvasGroup;
class Tween;
class UpgradeConfigData;
class UpgradePopupEntry;

// The panel that is open while the snake stands in the upgrade zone. It is not one of the queued popups:
// steering goes on under it, and closes it.
class UpgradePopup : public Component {
public:
    static inline Ref<UpgradePopup> instance;

    void Show();
    void Close();
    // Fills the rows anew, and hides those of options at their last level.
    void UpdateValues(const std::string& name = {}, int level = 0);
    void AnimateTweens();
    // Of all the options together.
    int TotalLevels() const;

    void Wake() override { instance = this; }
    void Start() override;
    void FrameStep() override;
    void OnDestroyed() override;

    std::vector<Ref<UpgradePopupEntry>> entries;
    // Speed, length, capacity.
    std::vector<std::shared_ptr<UpgradeConfigData>> currentOptions;
    bool isOpen = false;
    std::vector<Ref<Tween>> tweens;
    // Takes presses only while the panel is open.
    Ref<CanvasGroup> canvasGroup;

private:
    void FetchOptions();
    void SetOpen(bool open);
};

}  // namespace coil
