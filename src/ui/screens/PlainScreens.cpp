/*
 * VictoryScreen moves on through a task that Show starts and does not wait for, and FailedScreen
 * passes its restart on to GameManager.
 */
#include "ui/screens/PlainScreens.h"

#include "foundation/GameManager.h"

namespace coil {
namespace {

constexpr float kShowSeconds = 1;

}  // namespace

void VictoryScreen::Show() {
    UiWindow::Show();
    ContinueAfterPause();
}

Task VictoryScreen::ContinueAfterPause() {
    co_await RealSeconds(kShowSeconds);
    Continue();
}

void VictoryScreen::Continue() {
    BrenmarController::instance->StartGame();
}

void FailedScreen::Restart() {
    GameManager::Instance().Restart();
}

}  // namespace coil
