#pragma once

#include "platform/core/CallbackList.h"
#include "platform/scene/Object.h"
#include "platform/storage/PrefValue.h"

namespace coil {

class BrenmarPooledPrefab;
class LevelStructure;
class ParticleEffect;

// Anything the snake can swallow. It stays eaten for good: its name, scene and level are the key to a
// saved flag, so no two in a level may share a name.
class Eatable : public Component {
public:
    // One bite; at most two a second count.
    void Damage();
    // Pays out and leaves the level, once.
    void Die();
    // Makes a pooled creature as good as new.
    void Reset();
    // Seconds until the next bite counts.
    float eatingDamageCooldown() const;

    void Wake() override;
    // The pool runs this again for every new placement.
    void Start() override;

    // The death effect, which outlives the creature.
    Ref<ParticleEffect> fx;
    int life = 1;
    // Bones in the belly. A creature with none pays its money at once.
    int space = 1;
    int money = 1;
    // Works `space` and `money` out from the creature's size and the level.
    bool dynamicSpace = false;
    PrefValue<bool> isAlive;
    Ref<LevelStructure> belongsToLevelStructure;

    SceneEvent<> onDestroy;
    // Before `life` drops.
    SceneEvent<> onDamage;
    // It turns out at start to have been eaten on an earlier visit.
    SceneEvent<> onDisable;

private:
    void LeaveAsEaten();
    void PriceBySize();
    void PayOut() const;
    void TryToDestroy();

    Ref<BrenmarPooledPrefab> _pooledPrefab;
    int _startLife = 0;
    int startSpace = 0;
    int startMoney = 0;
    bool spent = false;
    // A point in game time rather than a countdown, so that a crowd needs no step of its own.
    double nextBiteTime = 0;
};

}  // namespace coil
