#include "levels/Trigger.h"

#include "economy/upgrades/UpgradePopup.h"
#include "foundation/DataManager.h"
#include "foundation/GameData.h"
#include "foundation/Tags.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Graphics.h"

namespace coil {

float Trigger::HoldSeconds() {
    return DataManager::Require().GameData()->gameplayData->upgradeDelay;
}

float Trigger::GetRatio() const {
    return counter / HoldSeconds();
}

bool Trigger::HeldFor(float seconds, const Collider& other) {
    if (blocked || !other.HasTag(tags::kPlayer)) return false;
    counter += Time::FixedStep();
    return counter > seconds;
}

void Trigger::UnblockUnlessUpgrading() {
    if (!UpgradePopup::instance->isOpen) blocked = false;
}

void Trigger::SuspendWhileUpgrading() {
    if (UpgradePopup::instance->isOpen) counter = -1;
}

void TriggerFeedback::FrameStep() {
    circle->fillAmount = trigger->GetRatio();
}

}  // namespace coil
