/*
 * ToggleSettings keeps `open` in step with the drawer, and the icon is drawn from
 * VibrationManager's flag, of which the widget holds no copy.
 */
#include "ui/hud/SettingsWidget.h"

#include "foundation/VibrationManager.h"
#include "platform/anim/Tween.h"
#include "platform/ui/Graphics.h"

namespace coil {

void SettingsWidget::Open() {
    tweenAnimator->Play();
}

void SettingsWidget::Close() {
    tweenAnimator->Rewind();
}

void SettingsWidget::ToggleSettings() {
    if (open) {
        Close();
    } else {
        Open();
        // The flag lives in the shared manager, so the icon is brought up to date each time the
        // drawer is toggled open.
        SetupVibrationIcon();
    }
    open = !open;
}

void SettingsWidget::SetupVibrationIcon() {
    vibrationIcon->sprite = VibrationManager::Instance().useVibration ? vibrationOn : vibrationOff;
}

void SettingsWidget::ToggleVibration() {
    VibrationManager::Instance().ToggleVibration();
    SetupVibrationIcon();
}

}  // namespace coil
