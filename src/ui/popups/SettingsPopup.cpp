/*
 * Keeps the two vibration icons in step with the flag that VibrationManager holds: showing the
 * popup and toggling both end in the same refresh.
 */
#include "ui/popups/SettingsPopup.h"

#include "foundation/VibrationManager.h"
#include "platform/services/Services.h"

namespace coil {

void SettingsPopup::Show() {
    UiPopup::Show();
    SetupVibrationIcon();
}

bool SettingsPopup::ShowDataSettings() const {
    return Services::GetPublisher().NeedsTrackingConsent();
}

void SettingsPopup::SetupVibrationIcon() {
    VibrationManager& vibration = VibrationManager::Instance();
    vibrationOn->SetActive(vibration.useVibration);
    vibrationOff->SetActive(!vibration.useVibration);
    vibration.SmallVibration();
}

void SettingsPopup::ToggleVibration() {
    VibrationManager::Instance().ToggleVibration();
    // The refresh reads the flag back from the manager, so it has to come after the toggle.
    SetupVibrationIcon();
}

void SettingsPopup::PrivacySettingsClick() {
    Services::GetPublisher().ShowPrivacyScreen();
    Close();
}

}  // namespace coil
