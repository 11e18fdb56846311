/*
 * Counts how long the head stays in a zone and shows it. Zones call `HeldFor` from their lasting
 * contacts, which adds physics steps to `counter`; the feedback reads the result late in the
 * frame. A negative counter marks a hold suspended by the upgrade panel.
 */
#include "levels/Trigger.h"

#include "economy/upgrades/UpgradePopup.h"
#include "foundation/DataManager.h"
#include "foundation/GameData.h"
#include "foundation/Tags.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/InSight.h"
#include "snake/Snake.h"

namespace coil {
float Trigger::HoldSeconds() {
    return DataManager::Require().GameData()->gameplayData->upgradeDelay;
}

float Trigger::GetRatio() const {
    return counter / HoldSeconds();
}

bool Trigger::HeldFor(float seconds, const Collider& other) {
    // Returning before `counting` is set also hides the gauge for a blocked zone.
    if (blocked || !other.HasTag(tags::kPlayer)) return false;
    counting = true;
    counter += Time::FixedStep();
    held = Clamp01(counter / seconds);
    return counter > seconds;
}

void Trigger::UnblockUnlessUpgrading() {
    if (!UpgradePopup::instance->isOpen) blocked = false;
}

void Trigger::SuspendWhileUpgrading() {
    // Repeated while the panel is open. If the head stays inside afterwards, a 2 second hold takes
    // 3, as it counts up from -1.
    if (UpgradePopup::instance->isOpen) counter = -1;
}

void TriggerFeedback::OnDisabled() {
    if (gauge) gauge->SetActive(false);
}

void TriggerFeedback::LateStep() {
    if (circle) circle->fillAmount = trigger->GetRatio();
    if (!gauge) return;
    const std::optional<float> hold = trigger->Hold();
    const Ref<Camera> camera = Camera::Main();
    gauge->SetActive(hold && camera);
    // Past this point both the hold and the camera are known to exist.
    if (!gauge->IsActive()) return;

    fill->fillAmount = *hold;
    const Vec3 over = Owner().Position() + kUp * (lift * Snake::Require().HeadScale());
    // Viewport (0.5, 0.5) on a 1080 by 1920 canvas gives (540, 960), and the rise makes it (540,
    // 1020).
    const Vec2 place = Vec2(camera->WorldToViewport(over)) * Canvas::Size() + Vec2(0, rise);
    gauge->SetLocalPosition({place, 0});
    KeepInSight(*gauge);
}

}  // namespace coil
