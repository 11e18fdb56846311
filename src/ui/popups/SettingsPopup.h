#pragma once

#include "foundation/UiPopup.h"

namespace coil {

class SettingsPopup : public UiPopup {
public:
    static inline Ref<UiPopup> instance;

    void Show() override;

    // Whether this device must ask before tracking.
    bool ShowDataSettings() const;
    void SetupVibrationIcon();
    void ToggleVibration();
    void AddPopupToQueue() { AddPopup(); }
    void PrivacySettingsClick();

    void Wake() override { instance = this; }

    Ref<Object> vibrationOn;
    Ref<Object> vibrationOff;
};

// Sits on the button that opens the settings.
class SettingsManager : public Component {
public:
    void OpenSettingsPopup() { SettingsPopup::instance->AddPopup(); }
};

}  // namespace coil
