/*
 * Pays out the rewards of the two offers, coins or eggs, once a video has been watched.
 */
#include "economy/boosters/BarRVButtons.h"

#include "economy/boosters/BoostersUI.h"
#include "economy/coins/CoinManager.h"
#include "economy/eggs/EggMetaController.h"
#include "snake/Snake.h"

namespace coil {
namespace {

constexpr int kEggsPerVideo = 3;

}  // namespace

void CashBoosterWidget::Setup(BoostersUI& boostersUI) {
    _boosterUI = boostersUI;
    Owner().SetActive(false);
    OnInit();
}

void CashBoosterWidget::OnReward(const RewardPlacement&) {
    CoinManager::Instance().EarnCoinFromSnake(_quantity);
    // Raised after the coins are paid, so listeners run with the reward already granted.
    OnRewardAction.Raise();
}

void EggBoosterWidget::OnReward(const RewardPlacement&) {
    const Vec3 position = Snake::Require().Owner().Position();
    // All the eggs start from the one position read above.
    for (int i = 0; i < kEggsPerVideo; ++i) EggMetaController::Require().SpawnEgg(position);
}

}  // namespace coil
