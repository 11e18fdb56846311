/*
 * Counts bites against a creature's life, and on the last one pays the snake, tells the level and
 * takes the creature out of the scene. The saved flag guards that path: Die lowers it before
 * paying, and Start, on finding it lowered, removes the creature without pay. A pooled creature
 * comes back through Start, which first undoes its last life.
 */
#include "crowd/Eatable.h"

#include "economy/coins/CoinManager.h"
#include "foundation/BrenmarPooledPrefab.h"
#include "foundation/PoolManager.h"
#include "foundation/VibrationManager.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleEffect.h"
#include "snake/Snake.h"
#include "snake/SnakeSize.h"
#include "ui/feedback/EffectsController.h"

namespace coil {
namespace {

constexpr float kSecondsBetweenBites = 0.5f;

int WorthOfABone(float scale) {
    return scale > 2 ? 3 : scale > 1 ? 2 : 1;
}

}  // namespace

void Eatable::Wake() {
    _startLife = life;
    startSpace = space;
    startMoney = money;
}

void Eatable::Start() {
    // Has to come before the next line, or the 0 left by the last bite would become the new
    // starting life.
    if (spent) Reset();
    _startLife = life;
    belongsToLevelStructure = Owner().Root().Get<LevelStructure>();
    _pooledPrefab = Owner().Get<BrenmarPooledPrefab>();

    const LevelStructure& level = *belongsToLevelStructure;
    isAlive =
        PrefValue<bool>(fmt::format("IsAlive_{0}{1}{2}", Owner().Name(), level.scene, level.level), true);
    if (fx) fx->Owner().SetPosition(Owner().Position());
    if (dynamicSpace) PriceBySize();
    if (!isAlive.Get()) LeaveAsEaten();
}

void Eatable::LeaveAsEaten() {
    onDisable.Raise();
    Owner().SetActive(false);
    belongsToLevelStructure->enemyLevelSetup->IncreaseAte();
    TryToDestroy();
}

// By its own level, which may be the one that is loaded ahead.
void Eatable::PriceBySize() {
    // With a scale of 1.5, a root scale of 2 and a level index of 2, this gives 3 bones and 3 * 3
    // * 3 * 2 = 54 money.
    const float scale = Owner().LocalScale().x;
    const double levelNumber = belongsToLevelStructure->level + 1.0;
    space = SaturatingInt(std::ceil(scale * Owner().Root().LocalScale().x));
    money = SaturatingInt(levelNumber * levelNumber * space * WorthOfABone(scale));
}

float Eatable::eatingDamageCooldown() const {
    return static_cast<float>(nextBiteTime - Time::Now());
}

void Eatable::Damage() {
    // At exactly zero the bite counts: after one at 10.0 s, a bite at 10.3 is dropped and one at
    // 10.5 lands.
    if (eatingDamageCooldown() > 0) return;
    VibrationManager::Instance().SmallVibration();
    nextBiteTime = Time::Now() + kSecondsBetweenBites;
    onDamage.Raise();
    if (--life <= 0) Die();
}

void Eatable::Die() {
    if (!isAlive.Get()) return;
    // Lowered before the payout and the events, so a call of Die from within them returns at the
    // test above.
    isAlive.Set(false);
    spent = true;
    if (fx) {
        fx->Play();
        // Cut loose before the creature goes, since a child would leave the scene with it. Reset
        // hangs it back.
        fx->Owner().Detach();
    }
    PayOut();
    LevelLoaderAsync::Require().onEnemyKill.Raise(*this);
    onDestroy.Raise();
    TryToDestroy();
}

void Eatable::PayOut() const {
    const Snake& snake = Snake::Require();
    if (space <= 0) {
        EffectsController::Require().PlayMoneyNumber(Owner().Position(), money);
        CoinManager::Instance().EarnCoinFromPosition(money, snake.Owner().Position(), true);
    } else {
        EffectsController::Require().PlayBoneNumber(Owner().Position(), space);
        snake.snakeBelly->AddValue(space, money);
    }
}

void Eatable::TryToDestroy() {
    if (_pooledPrefab) {
        PoolManager::Require().DisableObjectFromPool(*_pooledPrefab);
    } else {
        Owner().SetActive(false);
        Owner().Destroy();
    }
}

void Eatable::Reset() {
    life = _startLife;
    space = startSpace;
    money = startMoney;
    spent = false;
    if (!fx) return;
    fx->Owner().SetParent(Owner());
    fx->Owner().SetLocalScale(1);
    fx->Owner().SetLocalPosition(kUp);
}

}  // namespace coil
