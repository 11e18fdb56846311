#pragma once

#include <memory>
#include <vector>

#include "levels/EnemyConfig.h"

namespace coil {

class Boss;
class Eatable;

// A level's creatures: it places them, counts those eaten, and completes the level.
class EnemyLevelSetup : public Component {
public:
    enum class LevelType { Enemies = 0, Boss = 1, Tutorial = 2 };

    bool IsBoss() const { return currentLevelType == LevelType::Boss; }
    // Eaten over goal. It can pass 1.
    float GetRatio() const;

    // Wakes the bosses, and places the crowd unless it was placed ahead.
    void InstantiateLevel();
    // Places the crowd of a level that is loaded ahead, so that it is there as soon as the island comes
    // into sight. The bosses still wait for the snake.
    void PlaceCrowdAhead();
    void IncreaseAte();
    // Counts only while this is the level being played.
    void IncreaseAte(Eatable& eaten);
    void ActivateNextLevelObject();
    void LevelComplete() { onLevelComplete.Raise(); }

    // Sums the money of the creatures that are left into `leftReward`.
    void CalculateReward();
    // They all pay it out as coins, and die.
    void CleanMap();

    // For editing a level.
    void SaveLevel();
    void ClearList() { levelConfig.clear(); }
    void KillAll();
    void Kill(int quantity);

    void Wake() override;
    void Start() override;

    std::vector<EnemyConfig> levelConfig;
    // Stickmen that an event has added to the goal.
    std::vector<Ref<Eatable>> additional;
    int aditionalStickmans = 0;
    std::shared_ptr<const PrefabData> prefabData;
    Template<BrenmarPooledPrefab> prefab;
    // Holds the next-level zone, and is hidden until the level is complete.
    Ref<Object> nextLevelPrefab;
    // A negative one leaves the goal to the layout.
    int forceGoal = -1;
    int ate = 0;
    CallbackList<> onLevelComplete;
    float completeTarget = 0.8f;
    LevelType currentLevelType = LevelType::Enemies;
    std::vector<Ref<Boss>> bosses;
    std::vector<Vec3> positionsAvaiable;
    int leftReward = 0;

private:
    void WakeBosses();
    void PlaceCrowd();
    void PlaceFromPool(const EnemyConfig& config);
    void PlaceForEditing(const EnemyConfig& config);
    void CheckCompletion();
    void Complete();

    // In a level's first frame the creatures eaten on an earlier visit are counted before its
    // reinforcements have rejoined the goal, so the ratio means nothing yet.
    bool restoring = true;
    float lastRatio = 0;
    bool placedAhead = false;
};

}  // namespace coil
