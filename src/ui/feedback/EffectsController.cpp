/*
 * Copies a prefab for each number or sign and scales it by the snake's head, so a Snake must exist
 * at every call.
 */
#include "ui/feedback/EffectsController.h"

#include "platform/core/Time.h"
#include "platform/ui/FloatingNumber.h"
#include "snake/Snake.h"

namespace coil {
namespace {

// The head is read once, at the spawn: a head scale of 2 and a `headScales` of 3 give 6, and
// nothing here rescales the copy as the snake grows.
FloatingNumber& Spawn(const Template<FloatingNumber>& prefab, Vec3 position, float headScales) {
    const float scale = headScales * Snake::Require().HeadScale();
    FloatingNumber& copy = prefab.Copy({position, kNoRotation});
    copy.Owner().SetLocalScale(scale);
    return copy;
}

}  // namespace

void EffectsController::PlayBoneNumber(Vec3 /*position*/, int number) {
    Spawn(boneNumberPrefab, Snake::Require().Owner().Position(), kBoneNumberScale).SetNumber(number);
}

void EffectsController::PlayMoneyNumber(Vec3 position, int value) {
    Spawn(moneyNumberPrefab, position, kMoneyNumberScale).SetNumber(value);
}

void EffectsController::PlayCapacityFullFeedback(Vec3 position) {
    Spawn(capacityfull, position, kFullSignScale);
}

void EffectsController::FrameStep() {
    capacityCounterDelay -= Time::Delta();
}

}  // namespace coil
