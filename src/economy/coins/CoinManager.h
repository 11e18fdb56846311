#pragma once

#include <string_view>

#include "foundation/Manager.h"
#include "platform/storage/PrefValue.h"

namespace coil {

// The wallet. Every purchase and reward goes through it, and its sums saturate.
class CoinManager : public Manager<CoinManager> {
public:
    static constexpr std::string_view CoinsEarnedInArea = "CoinsEarnedInArea";
    static constexpr std::string_view CoinsEarnedInWorld = "CoinsEarnedInWorld";

    void EarnCoins(int coinIncrease);
    // Leaves the earned counters alone.
    void EarnCoinsFromMeta(int coinIncrease);
    // Leaves the earned counters alone, and raises no notice either.
    void CreditQuietly(int coinIncrease);
    // Takes nothing when the balance is short.
    void SpendCoins(int coinDecrease);
    bool HasEnoughCoins(int coins) const { return coinCurrency.Get() >= coins; }

    // Grants that fly to the counter, from a place in the world or on the canvas.
    void EarnCoinFromPosition(int quantity, Vec3 position, bool isWorldPosition);
    void EarnCoinFromPositionFromMeta(int quantity, Vec3 position, bool isWorldPosition);
    // From the world's origin while there is no snake.
    void EarnCoinFromSnake(int quantity);

    int CoinEarnedThisArea() const { return _coinEarnedThisArea; }
    int CoinEarnedThisWorld() const { return _coinEarnedThisWorld; }
    void SetCoinEarnedThisArea(int value) { _coinEarnedThisArea = value; }
    void SetCoinEarnedThisWorld(int value) { _coinEarnedThisWorld = value; }

    // For development.
    void EarnCoins();
    void SpendCoins();
    void ResetCoins();
    void ResetEarnedCoinsInWorld();
    void ResetEarnedCoinsInArea();
    void TestCoin() { EarnCoinFromSnake(testQuantity); }

    void Wake() override;
    void Start() override;

    CallbackList<> onCoinChange;
    PrefValue<int> coinCurrency{"COINS"};
    int testQuantity = 0;

private:
    int _coinEarnedThisArea = 0;
    int _coinEarnedThisWorld = 0;
};

}  // namespace coil
