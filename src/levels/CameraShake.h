#pragma once

#include "platform/core/Random.h"
#include "platform/scene/SceneSingleton.h"

namespace coil {

// Jiggles an object about its rest position for as long as `shakeDuration` lasts.
template <class T>
class Shake : public SceneSingleton<T> {
public:
    void Wake() override {
        if (!camTransform) camTransform = this->Owner();
    }
    void OnEnabled() override { originalPos = camTransform->LocalPosition(); }
    void FrameStep() override;

    Ref<Object> camTransform;
    // Used up at `decreaseFactor` a second.
    float shakeDuration = 0;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;
    Vec3 originalPos{};

private:
    RandomStream random{1};
};

class CameraShake : public Shake<CameraShake> {
public:
    void SetShake() { shakeDuration = cameraShakeDuration; }

    float cameraShakeDuration = 0;
};

// Lets an animation on any object shake the camera.
class CameraShakeReceiver : public Component {
public:
    void DoCameraShake() { CameraShake::Require().SetShake(); }
};

class CameraShakeUI : public Shake<CameraShakeUI> {
public:
    void SetBigShake() { Begin(bigShakeDuration, bigShakeAmount); }
    void SetSmallShake() { Begin(smallShakeDuration, smallShakeAmount); }

    float bigShakeAmount = 0.7f;
    float bigShakeDuration = 0;
    float smallShakeAmount = 0.7f;
    float smallShakeDuration = 0;

private:
    void Begin(float duration, float amount);
};

}  // namespace coil
