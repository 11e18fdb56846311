/*
 * Shows the upgrade panel after a full hold and closes it when the head leaves.
 */
#include "levels/UpgradeTrigger.h"

#include "economy/upgrades/UpgradePopup.h"
#include "foundation/Tags.h"
#include "platform/input/Joystick.h"
#include "platform/physics/Collider.h"
#include "platform/services/Services.h"

namespace coil {

void UpgradeTrigger::OnContactBegins(Collider&) {
    UnblockUnlessUpgrading();
    Services::GetCrashReporter().Log("Upgrade Trigger");
}

void UpgradeTrigger::OnContactLasts(Collider& other) {
    if (!HeldFor(HoldSeconds(), other)) return;
    Joystick::ResetAxes();
    UpgradePopup::instance->Show();
    // Lifted by a new contact that begins while the panel is closed.
    blocked = true;
}

void UpgradeTrigger::OnContactEnds(Collider& other) {
    if (!other.HasTag(tags::kPlayer)) return;
    UpgradePopup::instance->Close();
    // Replaces the -1 left by the open panel, so the next visit counts from 0.
    counter = 0;
}

}  // namespace coil
