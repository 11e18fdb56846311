/*
 * Waits on the title for a first input and then starts play. Wake fetches the player that Show
 * resets and StartGame starts, and FrameStep polls the input.
 */
#include "ui/screens/MenuScreen.h"

#include "foundation/BrenmarPlayer.h"
#include "foundation/UIHelper.h"
#include "levels/LevelLoaderAsync.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"

namespace coil {
namespace {

constexpr float kStartingDeflection = 0.2f;

}  // namespace

void MenuScreen::Wake() {
    instance = this;
    _levelManager = LevelLoaderAsync::Require();
    _brenmarPlayer = BrenmarPlayer::Instance();
}

void MenuScreen::Show() {
    UiWindow::Show();
    _brenmarPlayer->Reset();
}

void MenuScreen::FrameStep() {
    UiWindow::FrameStep();
    // Once it fades, play has started, and starting again would close whatever has been opened since.
    if (BrenmarController::instance->currentScreen != this) return;
    // A press on the UI does not start play, so buttons can be used from here.
    const bool pressed = (Input::PointerPressed() || Input::AnyKeyPressed()) && !UIHelper::IsOverUI();
    // Each axis is tested alone: (0.15, 0.15) does not start play, though its length is about
    // 0.21.
    const Vec2 stick = glm::abs(Joystick::Axes());
    if (pressed || std::max(stick.x, stick.y) > kStartingDeflection) StartGame();
}

void MenuScreen::StartGame() {
    BrenmarController::instance->StartGame();
    _brenmarPlayer->StartGame();
}

}  // namespace coil
