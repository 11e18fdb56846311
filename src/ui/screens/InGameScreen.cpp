/*
 * Sets up the HUD for the current level each time it is shown, and updates its optional parts
 * every late step. Show may run before a level is ready, in which case the progress bar and the
 * cross-promotion wait for a later call. CrossPromoLogic remembers the level it last served, and
 * either steering or leaving the screen takes the promotion away.
 */
#include "ui/screens/InGameScreen.h"

#include "economy/eggs/EggMetaController.h"
#include "foundation/Layers.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "platform/anim/Tween.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"
#include "snake/SnakeFeverWidget.h"
#include "ui/hud/ProgressBarWidget.h"
#include "ui/screens/MetaScreen.h"
#include "ui/tutorial/Tutorial.h"

namespace coil {
namespace {

constexpr float kSteeringDeflection = 0.5f;
constexpr float kCrossPromoLinger = 0.1f;

// A world without a tutorial counts as done, so such levels hold nothing back.
bool IsTutorialDone() {
    const Maybe<Tutorial> tutorial = Tutorial::Find();
    return !tutorial.IsSome() || tutorial.Unwrap().TutoFinished();
}

}  // namespace

bool InGameScreen::IsCurrent() {
    // Also answers false while there is no controller yet.
    return BrenmarController::instance && BrenmarController::instance->currentScreen.As<InGameScreen>();
}

void InGameScreen::Show() {
    UiWindow::Show();
    const LevelLoaderAsync& loader = LevelLoaderAsync::Require();
    handTutorial->SetActive(!hasOpenMeta.Get());
    SkinsButton->SetActive(loader.Level() > 0 && IsTutorialDone());
    // A tap on the menu can come before the first level, whose arrival shows this screen again.
    if (loader.LevelReady()) {
        progressBar->SetupNextLevelWidget();
        progressBar->SetupLevelEvents(loader.currentLevelStructure->levelEvents);
    }
    snakeFeverWidget->Owner().SetActive(false);
    if (loader.LevelReady()) CrossPromoLogic();
}

void InGameScreen::Hide() {
    UiWindow::Hide();
    HideCrossPromo();
}

void InGameScreen::LateStep() {
    metaGameButton->SetActive(EggMetaController::Require().ShowButton());
    // The length of the push counts, not each axis: (0.4, 0.4) is about 0.57 and hides the
    // promotion, while (0.4, 0.2) is about 0.45 and does not.
    if (crossPromo->IsActive() && Length(Joystick::Axes()) > kSteeringDeflection) {
        CallAfter(kCrossPromoLinger, [this] { HideCrossPromo(); });
    }
}

void InGameScreen::TextFeedback(std::string_view feedback) {
    feedbackText->SetText(feedback);
    feedbackTween->PlayFrom(0);
}

void InGameScreen::CrossPromoLogic() {
    const int level = LevelLoaderAsync::Require().Level();
    // The level is noted only when the promotion is really shown, so a call turned away by the
    // tutorial leaves it due for the next Show.
    if (!IsTutorialDone() || _levelShownCrossPromo == level) return;
    crossPromo->SetActive(true);
    _levelShownCrossPromo = level;
}

void InGameScreen::HideCrossPromo() {
    crossPromo->SetActive(false);
}

void InGameScreen::OpenMetaGame() {
    UiWindow::Show<MetaScreen>();
}

void InGameScreen::CreateLevel() {
    LevelLoaderAsync::Require().CurrentSetup().InstantiateLevel();
}

bool InGameScreen::IsOverUI() const {
    // Taking the front touch needs a list that is not empty. Further fingers are not looked at.
    if (Input::Touches().empty()) return false;
    return std::ranges::any_of(Canvas::ObjectsAt(Input::Touches().front()),
                               [](Ref<Object> hit) { return hit->GetLayer() == layers::kUi; });
}

}  // namespace coil
