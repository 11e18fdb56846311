/*
 * Listens for the controller's screen changes and switches its own object by the type of the
 * screen.
 */
#include "foundation/InGameUIChecker.h"

#include "platform/scene/Object.h"
#include "ui/screens/InGameScreen.h"

namespace coil {

void InGameUIChecker::Start() {
    const Ref<BrenmarController> controller = BrenmarController::instance;
    if (!controller) return;
    controller->onScreenLoaded.Register(this, &InGameUIChecker::CheckUI);
    // The event tells only of later changes, so the present screen is checked here.
    CheckUI(controller->currentScreen);
}

void InGameUIChecker::CheckUI(Ref<UiWindow> screen) {
    Owner().SetActive(static_cast<bool>(screen.As<InGameScreen>()));
}

}  // namespace coil
