/*
 * Opens and closes the upgrade panel and keeps its rows in step with the options. `Start`
 * initialises the options and listens to them, so each upgrade refills the rows through
 * `UpdateValues`. `Show` fetches the options again before it fills the rows, and `SetOpen` changes
 * the open flag and the taking of presses together.
 */
#include "economy/upgrades/UpgradePopup.h"

#include "economy/upgrades/UpgradeConfigData.h"
#include "economy/upgrades/UpgradePopupEntry.h"
#include "platform/anim/Tween.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Graphics.h"
#include "services/ABTestManager.h"

namespace coil {
namespace {

// The stick has to be pushed further than this, so a slight touch leaves the panel open.
constexpr float kClosingPush = 0.5f;

}  // namespace

void UpgradePopup::Start() {
    FetchOptions();
    for (const auto& option : currentOptions) {
        option->Init(option->ID);
        option->onUpgradeOption.Register(this, &UpgradePopup::UpdateValues);
    }
    Close();
}

void UpgradePopup::FrameStep() {
    // On the egg board and the skins screen there is no stick to close it with.
    if (isOpen && (Length(Joystick::Axes()) > kClosingPush || !Joystick::IsRigEnabled())) Close();
}

void UpgradePopup::OnDestroyed() {
    for (const auto& option : currentOptions) {
        // The options are shared and can outlive the panel, so they must not keep a callback into
        // it.
        option->onUpgradeOption.Unregister(this, &UpgradePopup::UpdateValues);
    }
}

void UpgradePopup::Show() {
    if (isOpen) return;
    FetchOptions();
    AnimateTweens();
    UpdateValues();
    SetOpen(true);
}

void UpgradePopup::Close() {
    if (!isOpen) return;
    for (const Ref<Tween> tween : tweens) tween->Rewind();
    SetOpen(false);
}

// The arguments are not used. Every row is refilled whichever option rose, because coins spent on
// one change what the others can offer.
void UpgradePopup::UpdateValues(const std::string&, int) {
    for (size_t i = 0; i < currentOptions.size(); ++i) {
        // Rows and options are matched by index. `at` throws if there are fewer rows than options.
        UpgradePopupEntry& row = *entries.at(i);
        if (currentOptions[i]->HasUpgrade()) {
            row.Setup(*currentOptions[i]);
        } else {
            row.Owner().SetActive(false);
        }
    }
}

void UpgradePopup::AnimateTweens() {
    for (const Ref<Tween> tween : tweens) tween->Play();
}

int UpgradePopup::TotalLevels() const {
    int levels = 0;
    for (const auto& option : currentOptions) levels = SaturatingAdd(levels, option->GetLevel());
    return levels;
}

void UpgradePopup::SetOpen(bool open) {
    isOpen = open;
    canvasGroup->takesPresses = open;
}

void UpgradePopup::FetchOptions() {
    currentOptions = ABTestManager::Require().GetUpgradeOptions();
}

}  // namespace coil
