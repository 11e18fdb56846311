/*
 * Shows a zone's hold progress on the interface while a player-tagged collider is inside. The
 * contact callbacks keep one flag, and LateStep reads it to either hide the gauge or fill it and
 * place it over the zone.
 */
#include "levels/HoldGauge.h"

#include "foundation/Tags.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Rect.h"
#include "snake/Snake.h"

namespace coil {

void HoldGauge::OnContactBegins(Collider& other) {
    if (other.HasTag(tags::kPlayer)) headInside = true;
}

void HoldGauge::OnContactEnds(Collider& other) {
    if (other.HasTag(tags::kPlayer)) headInside = false;
}

void HoldGauge::OnDisabled() {
    headInside = false;
    if (gauge) gauge->SetActive(false);
}

void HoldGauge::LateStep() {
    // -1 falls outside the shown range, so an absent head hides the gauge just as a progress with
    // no hold does.
    const float share = headInside ? progress() : -1;
    const Ref<Camera> camera = Camera::Main();
    const bool shows = share >= 0 && share <= 1 && camera;
    gauge->SetActive(shows);
    if (!shows) return;

    fill->fillAmount = share;
    const Vec3 over = Owner().Position() + kUp * (lift * Snake::Require().HeadScale());
    const Vec3 viewport = camera->WorldToViewport(over);
    // It stays whole on the screen, whatever the camera does.
    const Vec2 room = Canvas::Size(), margin = gauge->Get<Rect>()->size / 2.0f;
    // On a canvas 1000 units wide, a gauge 100 wide keeps its x between 50 and 950.
    const Vec2 place = glm::clamp(Vec2(viewport) * room + Vec2(0, rise), margin, room - margin);
    gauge->SetLocalPosition({place, 0});
}

}  // namespace coil
