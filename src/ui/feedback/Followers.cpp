/*
 * Both followers place themselves anew in each late step, and stay where they are while there is
 * no main camera.
 */
#include "ui/feedback/Followers.h"

#include "foundation/UIHelper.h"
#include "platform/render/Camera.h"
#include "platform/ui/InSight.h"
#include "platform/ui/Rect.h"

namespace coil {

void LookAtCamera::Setup() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Owner().SetPosition(follow->Position() + offset);
    Owner().SetForward(camera->Owner().Forward());
    // Start detaches the object, so it inherits no scale and has to copy this one.
    Owner().SetLocalScale(follow->Parent()->LocalScale());
}

void UpdateUIPosition::LateStep() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 place =
        UIHelper::ConvertWorldPositionToUIPosition(worldObject->Position(), *canvasRect, *camera);
    Owner().SetLocalPosition(place + Vec3(offset, 0));
    // Goes last, since it corrects the position just set, offset included.
    KeepInSight(Owner());
}

}  // namespace coil
