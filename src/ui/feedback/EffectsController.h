#pragma once

#include <memory>

#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Template.h"

namespace coil {

class FloatingNumber;
struct BoosterPickupData;

// Spawns the numbers that float over the world, sized to the snake.
class EffectsController : public SceneSingleton<EffectsController> {
public:
    // In head scales.
    static constexpr float kBoneNumberScale = 1.5f;
    static constexpr float kMoneyNumberScale = 3;
    static constexpr float kFullSignScale = 3;

    // It appears at the snake, wherever the bones came from.
    void PlayBoneNumber(Vec3 position, int number);
    void PlayMoneyNumber(Vec3 position, int value);
    void PlayCapacityFullFeedback(Vec3 position);

    void FrameStep() override;

    Template<FloatingNumber> boneNumberPrefab;
    Template<FloatingNumber> moneyNumberPrefab;
    Template<FloatingNumber> capacityfull;

    // For offering the capacity booster to a player who keeps running full; nothing does so yet.
    std::shared_ptr<BoosterPickupData> capacityData;
    int capacityFullCounter = 0;
    float capacityCounterDelay = 0;
};

}  // namespace coil
