/*
 * Opens the skins screen through the general window call.
 */
#include "economy/skins/SkinsManager.h"

#include "economy/skins/CustomizationScreen.h"

namespace coil {

void SkinsManager::OpenSkinsPopup() {
    UiWindow::Show<CustomizationScreen>();
}

}  // namespace coil
