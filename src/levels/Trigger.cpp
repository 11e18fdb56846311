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
namespace {

// Where a rectangle of this size around a canvas point lies whole on the screen, whatever the camera does.
Vec2 KeepWhole(Vec2 point, Vec2 size) {
    const Vec2 margin = size / 2.0f;
    return glm::clamp(point, margin, Canvas::Size() - margin);
}

}  // namespace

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
    const Vec2 place = Vec2(camera->WorldToViewport(over)) * Canvas::Size() + Vec2(0, rise);
    gauge->SetLocalPosition({KeepWhole(place, gauge->Get<Rect>()->size), 0});
}

}  // namespace coil
