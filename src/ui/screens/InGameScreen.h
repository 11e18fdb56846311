#pragma once

#include <string_view>

#include "foundation/UiWindow.h"
#include "platform/storage/PrefValue.h"

namespace coil {

class ProgressBarWidget;
class SnakeFeverWidget;
class Text;

// The HUD that is on screen whenever play runs.
class InGameScreen : public UiWindow {
public:
    static inline Ref<InGameScreen> instance;

    // Whether play runs, which is what the clocks of boosters and eggs count.
    static bool IsCurrent();

    void Show() override;
    void Hide() override;

    // A passing message. It cuts short the one before.
    void TextFeedback(std::string_view feedback);
    // Shows the cross-promotion once per level, until the player steers.
    void CrossPromoLogic();
    void HideCrossPromo();

    // For scene bindings.
    void OpenMetaGame();
    void CreateLevel();
    bool IsOverUI() const;

    void Wake() override { instance = this; }
    void LateStep() override;

    Ref<Text> tutorialText;
    Ref<Tween> feedbackTween;
    Ref<Text> feedbackText;
    Ref<Object> SkinsButton;
    Ref<Object> metaGameButton;
    Ref<Object> crossPromo;
    Ref<ProgressBarWidget> progressBar;
    PrefValue<bool> hasOpenMeta{"HAS_OPEN_META"};
    Ref<Object> handTutorial;
    Ref<SnakeFeverWidget> snakeFeverWidget;

private:
    int _levelShownCrossPromo = -1;
};

}  // namespace coil
