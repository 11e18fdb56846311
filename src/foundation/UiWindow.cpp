/*
 * Switches between full-screen views by showing those that match and hiding the rest.
 */
#include "foundation/UiWindow.h"

namespace coil {

void UiWindow::Wake() {
    // Play dereferences each tween, so empty entries are dropped beforehand.
    std::erase_if(tweens, [](Ref<Tween> tween) { return !tween; });
}

void UiWindow::Hide() {
    BeginFade();
    onHide.Raise();
}

void UiWindow::ShowOnly(bool (*wanted)(Ref<UiWindow>)) {
    BrenmarController& controller = *BrenmarController::instance;
    for (const Ref<UiWindow> screen : controller.allScreens) {
        if (wanted(screen)) {
            screen->Show();
            // Listeners should use the screen passed to them, as currentScreen is updated only
            // afterwards.
            controller.onScreenLoaded.Raise(*screen);
            controller.currentScreen = screen;
        } else {
            screen->Hide();
        }
    }
}

}  // namespace coil
