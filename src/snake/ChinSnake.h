#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/Template.h"
#include "snake/StepOrder.h"

namespace coil {

class Snake;

// The rings behind the head: one for each level that all three upgrades have reached.
class ChinSnake : public Component {
public:
    static constexpr int kStepOrder = kRidersStep;

    void OnDataPopulated();
    void CheckSnakeChin(std::string_view optionName, int level);
    void CreateChin();
    Vec3 GetPosition(int index) const;
    Quat GetRotation(int index) const;

    // It must start before the snake does, to hear of its options.
    void Start() override;
    void LateStep() override;

    Template<Object> chinPrefab;
    Ref<Snake> snake;
    Ref<Object> chinParent;
    std::vector<Ref<Object>> chinsList;
    // From the tube's middle, in ring sizes.
    Vec3 offset{};
    // Each ring is this much smaller than the one before.
    float incrementalRadius = 0.01f;
    // From the head to the first ring, and the gap between two.
    float lengthStep = 0.1f;

private:
    float RingSize(int index) const;
    float DistanceOf(int index, float gap) const;
    // The tube's point at a distance from the head and its direction toward the tail, if it is that long.
    std::optional<Ray> AlongTube(float distance) const;
};

}  // namespace coil
