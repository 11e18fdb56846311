#include "ui/feedback/Followers.h"

#include "platform/render/Camera.h"
#include "platform/ui/Rect.h"

namespace coil {

void LookAtCamera::Setup() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Owner().SetPosition(follow->Position() + offset);
    Owner().SetForward(camera->Owner().Forward());
    Owner().SetLocalScale(follow->Parent()->LocalScale());
}

void UpdateUIPosition::LateStep() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec2 viewport = camera->WorldToViewport(worldObject->Position());
    Owner().SetLocalPosition({(viewport - anchor::kCenter) * canvasRect->Extent() + offset, 0});
}

}  // namespace coil
