#pragma once

#include <string_view>
#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Task.h"
#include "platform/scene/Template.h"
#include "snake/StepOrder.h"

namespace coil {

class Item;
class MoneyMachine;
class ParticleEffect;
class SnakeBody;
class SnakeData;
class SnakeFever;
class SnakeMovement;
class SnakeSize;
class TubeRenderer;

// The player's snake. It sits on the head, and owns the chain of segments and the tube through them.
class Snake : public SceneSingleton<Snake> {
public:
    static constexpr int kStepOrder = kTubeStep;

    // The head's scale on x: the unit in which ranges, jumps and effects are measured.
    float HeadScale() const { return Owner().LocalScale().x; }
    // From one segment to the next, with the multiplier.
    float Spacing() const;
    bool HasFever() const;

    // The bones that the belly takes, with multiplier and booster. The last bite may go past it.
    int Capacity() const;
    bool CanEat() const;
    bool CapacityFull() const { return !CanEat(); }
    // Throws the last bone to the machine, or raises `onSnakeEmpty` when there is none.
    void DeliverBone(Ref<Object> deliverySpot, Ref<MoneyMachine> moneyMachine);

    // Grows the segments that the snake starts with.
    void UpdateSize();
    Task IncreaseSnakeSize();
    void RemoveLastSnake();
    void CheckSnakeSize(std::string_view optionName, int level);
    void CheckSnakeBooster();
    void RemoveBoosterSnake();

    // Lines the body up straight behind the head.
    void UpdateSegments();
    // Where segment `n` belongs in this frame.
    Vec3 GetPositionInSnakeV2(int n) const;
    void UpdateTube();
    void PlaySnakeFeverFx();

    void Wake() override;
    void Start() override;
    void LateStep() override;
    void OnDestroyed() override;

    // The spacing of the segments, without the multiplier.
    float length = 1;
    Template<SnakeBody> snakeBodyPrefab;
    Ref<SnakeMovement> snakeMovement;
    // From the head to the tail.
    std::vector<Ref<SnakeBody>> snakeBodies;
    // Drawn through the head and the segments, with the folds of the chain eased.
    Ref<TubeRenderer> tube;
    // Holds the segments.
    Ref<Object> snakeBody;
    Ref<SnakeSize> snakeBelly;
    Template<Item> bonesPrefab;
    Ref<SnakeData> data;
    bool isOnSafeSpot = false;
    Ref<ParticleEffect> levelUpFx;
    // A segment was added or removed.
    CallbackList<> onIncreaseSize;
    // `data` now holds the options that the snake keeps.
    CallbackList<> onDataPopulated;
    SceneEvent<> onSnakeEmpty;
    Ref<SnakeFever> snakeFever;
    Ref<ParticleEffect> snakeFeverFx;
    // The segments that the length booster has lent.
    int boosterSnake = 0;

private:
    int SegmentCount() const { return static_cast<int>(snakeBodies.size()); }
    void Grow(int segments);
    Vec3 Behind(const Object& leader) const;
    Task RefreshBellyNextFrame();

    // The head and the segments where they are, which the tube is drawn through eased.
    std::vector<Vec3> chain;
};

}  // namespace coil
