/*
 * Places a level's creatures, counts the eaten ones against a goal, and completes the level when
 * the ratio first reaches completeTarget. InstantiateLevel places the crowd unless PlaceCrowdAhead
 * has already done so. Kills then come in through the loader's onEnemyKill callback to
 * IncreaseAte, and from there to CheckCompletion and Complete. A boss level takes its goal from
 * its bosses and ends through BrenmarController, while other levels show nextLevelPrefab.
 */
#include "levels/EnemyLevelSetup.h"

#include "crowd/Boss.h"
#include "crowd/Eatable.h"
#include "crowd/HumanoidEnemy.h"
#include "foundation/BrenmarController.h"
#include "foundation/BrenmarPooledPrefab.h"
#include "foundation/PoolManager.h"
#include "levels/LevelLoaderAsync.h"
#include "platform/render/ParticleEffect.h"

namespace coil {

void EnemyLevelSetup::Wake() {
    if (!IsBoss()) return;
    // A level that is loaded ahead keeps its bosses back until the snake is there.
    for (const Ref<Boss> boss : bosses) boss->Owner().SetActive(false);
}

void EnemyLevelSetup::Start() {
    LevelLoaderAsync::Require().onEnemyKill.Register(this, [this](Eatable& eaten) { IncreaseAte(eaten); });
    // Until this runs, counting only raises `ate`. The one check here then judges all of those
    // counts against the goal as it stands by that time.
    CallAfter(0, [this] {
        restoring = false;
        CheckCompletion();
    });
}

void EnemyLevelSetup::InstantiateLevel() {
    if (IsBoss()) WakeBosses();
    // The flag is spent by one call, so a later InstantiateLevel places the crowd again.
    if (placedAhead) {
        placedAhead = false;
    } else {
        PlaceCrowd();
    }
}

void EnemyLevelSetup::PlaceCrowdAhead() {
    PlaceCrowd();
    placedAhead = true;
}

void EnemyLevelSetup::PlaceCrowd() {
    const bool pooled = PoolManager::Find().IsSome();
    for (const EnemyConfig& config : levelConfig) {
        if (pooled) {
            PlaceFromPool(config);
        } else {
            PlaceForEditing(config);
        }
    }
}

void EnemyLevelSetup::WakeBosses() {
    int hits = 0;
    for (const Ref<Boss> boss : bosses) {
        boss->Owner().SetActive(true);
        hits += boss->GetForceGoal();
    }
    // Replaces whatever goal was set before, and being zero or more it makes GetRatio ignore the
    // layout and the added stickmen.
    forceGoal = hits;
}

void EnemyLevelSetup::PlaceFromPool(const EnemyConfig& config) {
    BrenmarPooledPrefab& copy = PoolManager::Require().CreateObjectFromPool(
        *prefabData->Find(config.poolID), config.position, config.rotation, config.scale);
    copy.Owner().SetParent(Owner());
    // The config's transform is local, so it is applied once the parent is set. Reset comes last,
    // when the copy already has its name and place.
    config.ApplyTo(copy.Owner());
    copy.Reset();
}

void EnemyLevelSetup::PlaceForEditing(const EnemyConfig& config) {
    const BrenmarPooledPrefab& copy = prefabData->Find(config.poolID).Copy({.parent = Owner()});
    config.ApplyTo(copy.Owner());
    if (const auto humanoid = copy.Owner().Get<HumanoidEnemy>()) {
        humanoid->UpdateColor(Owner().LocalScale().x);
    }
    if (copy.eatable && copy.eatable->fx) copy.eatable->fx->Owner().Destroy();
}

float EnemyLevelSetup::GetRatio() const {
    // With forceGoal at -1, 18 placements and 2 added stickmen make a goal of 20, so 16 eaten give
    // 0.8, the default target.
    const int goal = forceGoal >= 0 ? forceGoal : static_cast<int>(levelConfig.size()) + aditionalStickmans;
    // With no goal at all, the first count completes the level.
    return static_cast<float>(ate) / static_cast<float>(std::max(goal, 1));
}

void EnemyLevelSetup::IncreaseAte() {
    ++ate;
    if (!restoring) CheckCompletion();
}

void EnemyLevelSetup::CheckCompletion() {
    // Only the count that crosses the target completes the level: with a target of 0.8, going from
    // 0.75 to 0.8 does, and from 0.8 to 0.85 does not.
    if (GetRatio() >= completeTarget && lastRatio < completeTarget) Complete();
    // A goal that grows afterwards must not let the level complete a second time.
    lastRatio = std::max(lastRatio, GetRatio());
}

void EnemyLevelSetup::IncreaseAte(Eatable&) {
    if (&LevelLoaderAsync::Require().CurrentSetup() == this) IncreaseAte();
}

void EnemyLevelSetup::Complete() {
    onLevelComplete.Raise();
    if (IsBoss()) {
        BrenmarController::instance->KillBoss();
    } else {
        ActivateNextLevelObject();
    }
}

void EnemyLevelSetup::ActivateNextLevelObject() {
    nextLevelPrefab->SetActive(true);
}

void EnemyLevelSetup::CalculateReward() {
    leftReward = 0;
    for (const Ref<Eatable> eatable : Owner().AllInChildren<Eatable>()) {
        leftReward = SaturatingAdd(leftReward, eatable->money);
    }
}

void EnemyLevelSetup::CleanMap() {
    for (const Ref<Eatable> eatable : Owner().AllInChildren<Eatable>()) {
        // What takes no room in the belly pays in coins.
        eatable->space = -1;
        eatable->Die();
    }
}

void EnemyLevelSetup::SaveLevel() {
    levelConfig.clear();
    for (const Ref<Eatable> eatable : Owner().AllInChildren<Eatable>()) {
        // An eatable without a pooled prefab on its own object is neither saved nor destroyed.
        if (const auto placed = eatable->Owner().Get<BrenmarPooledPrefab>()) {
            levelConfig.emplace_back(*placed);
            placed->Owner().Destroy();
        }
    }
}

void EnemyLevelSetup::KillAll() {
    Kill(std::numeric_limits<int>::max());
}

// Takes the creatures in the order the search returns them. Zero or less kills none, and a number
// above the count kills all.
void EnemyLevelSetup::Kill(int quantity) {
    for (const Ref<Eatable> eatable : Owner().AllInChildren<Eatable>()) {
        if (quantity <= 0) return;
        --quantity;
        eatable->Die();
    }
}

}  // namespace coil
