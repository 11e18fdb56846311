/*
 * Flies a bone from where it stands to a target that may itself be moving, then lands it, calls
 * back and plays the effect. One coroutine drives the flight: each frame it moves the share `t` on
 * by the frame's time, sets the pose and waits. The travel time, height and curve come from the
 * shared game data, which is fetched on waking.
 */
#include "snake/Item.h"

#include "foundation/BrenmarPooledPrefab.h"
#include "foundation/DataManager.h"
#include "foundation/GameData.h"
#include "foundation/PoolManager.h"
#include "foundation/VibrationManager.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleEffect.h"

namespace coil {

void Item::Wake() {
    _gameData = DataManager::Require().GameData();
}

void Item::JumpToTransform(Ref<Object> other, Landing onFinish) {
    JumpToTransformCoroutine(other, std::move(onFinish));
}

Routine Item::JumpToTransformCoroutine(Ref<Object> other, Landing onFinish) {
    const Pose start{Owner().Position(), Owner().Rotation()};
    for (float t = 0; t < 1 && other;) {
        t += Time::Delta() / _gameData->gameplayData->travelTime;
        Fly(start, *other, t);
        co_await NextFrame();
    }
    // The target goes with its level.
    if (other) {
        // The last step can take `t` past 1, so the bone is put exactly on the target before the
        // callback runs.
        Owner().SetPosition(other->Position());
        if (onFinish) onFinish(*this);
        PlayEffect();
    }
    // Also reached when the target has gone, and then nothing is paid.
    PoolManager::Require().DisableObjectFromPool(*pooledPrefab);
}

void Item::Fly(const Pose& start, const Object& target, float t) {
    const GameplayData& jump = *_gameData->gameplayData;
    const float height = Lerp(0.0f, jump.maxY, jump.curve.Evaluate(t));
    Owner().SetPose({Lerp(start.position, target.Position(), t) + kUp * height,
                     Slerp(start.rotation, target.Rotation(), t)});
}

// The effect is set free, because the bone is back in its pool long before the last spark dies.
void Item::PlayEffect() {
    VibrationManager::Instance().SmallVibration();
    Object& effect = boneFx->Owner();
    effect.KeepAcrossScenes();
    effect.SetPosition(Owner().Position());
    effect.SetLocalScale(Owner().LocalScale());
    boneFx->Clear();
    boneFx->Play();
}

}  // namespace coil
