#include "levels/CameraShake.h"

#include "platform/core/Time.h"

namespace coil {
namespace {

// A shake of the interface drains at its amount divided by this, so a stronger one is over sooner.
constexpr float kAmountPerDrain = 5;

}  // namespace

template <class T>
void Shake<T>::FrameStep() {
    if (shakeDuration > 0) {
        camTransform->SetLocalPosition(originalPos + random.InUnitSphere() * shakeAmount);
        shakeDuration -= Time::Delta() * decreaseFactor;
    } else {
        shakeDuration = 0;
        camTransform->SetLocalPosition(originalPos);
    }
}

template class Shake<CameraShake>;
template class Shake<CameraShakeUI>;

void CameraShakeUI::Begin(float duration, float amount) {
    shakeDuration = duration;
    shakeAmount = amount;
    decreaseFactor = amount / kAmountPerDrain;
}

}  // namespace coil
