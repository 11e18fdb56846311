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
#include "platform/ui/Rect.h"
#include "snake/Snake.h"

namespace coil {

float Trigger::HoldSeconds() {
    return DataManager::Require().GameData()->gameplayData->upgradeDelay;
}

float Trigger::GetRatio() const {
    return counter / HoldSeconds();
}

std::optional<float> Trigger::Hold() const {
    if (!IsCounting()) return std::nullopt;
    return Clamp01(GetRatio());
}

bool Trigger::HeldFor(float seconds, const Collider& other) {
    if (blocked || !other.HasTag(tags::kPlayer)) return false;
    counting = true;
    counter += Time::FixedStep();
    return counter > seconds;
}

void Trigger::UnblockUnlessUpgrading() {
    if (!UpgradePopup::instance->isOpen) blocked = false;
}

void Trigger::SuspendWhileUpgrading() {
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
    if (!gauge->IsActive()) return;

    fill->fillAmount = *hold;
    const Vec3 over = Owner().Position() + kUp * (lift * Snake::Require().HeadScale());
    const Vec3 viewport = camera->WorldToViewport(over);
    // It stays whole on the screen, whatever the camera does.
    const Vec2 room = Canvas::Size(), margin = gauge->Get<Rect>()->size / 2.0f;
    const Vec2 place = glm::clamp(Vec2(viewport) * room + Vec2(0, rise), margin, room - margin);
    gauge->SetLocalPosition({place, 0});
}

}  // namespace coil
