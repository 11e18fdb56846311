/*
 * Keeps a pile's count in step with its bills and pays a bill out when it is collected.
 */
#include "levels/Money.h"

#include "economy/coins/CoinManager.h"
#include "foundation/BrenmarPooledPrefab.h"
#include "foundation/PoolManager.h"
#include "foundation/VibrationManager.h"
#include "ui/feedback/EffectsController.h"

namespace coil {

Vec3 MoneyPile::GetMoneyPosition() const {
    // With a step of 0.2, root scale 2 and 5 bills, the top is 2 units up.
    return Owner().Position() + kUp * (step * Owner().Root().LocalScale().x * static_cast<float>(pileCount));
}

void Money::Collect() {
    if (!canCollect) return;
    // The head and a loop can both touch it in one step.
    canCollect = false;
    --pile->pileCount;
    pile = nullptr;
    VibrationManager::Instance().SmallVibration();
    CoinManager::Instance().EarnCoins(value);
    EffectsController::Require().PlayMoneyNumber(Owner().Position(), value);
    // Goes last, after the bill's position and value have been used.
    PoolManager::Require().DisableObjectFromPool(*pooledPrefab);
}

}  // namespace coil
