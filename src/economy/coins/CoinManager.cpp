/*
 * Keeps the balance and two counters of coins earned, all stored in the preferences. Earning and
 * spending change the balance through CreditQuietly and raise onCoinChange afterwards. The
 * position variants credit nothing here: they hand the grant to CoinFeedback, which comes back
 * through EarnCoins(1) for each landed coin and CreditQuietly for the rest.
 */
#include "economy/coins/CoinManager.h"

#include "economy/coins/CoinFeedback.h"
#include "snake/Snake.h"

namespace coil {
namespace {

constexpr int kDevelopmentAmount = 500;
constexpr int kDevelopmentBalance = 100;

}  // namespace

void CoinManager::Wake() {
    Manager::Wake();
    // A negative stored balance starts over at 0.
    if (coinCurrency.Get() < 0) coinCurrency.Set(0);
}

void CoinManager::Start() {
    _coinEarnedThisArea = Prefs::GetInt(CoinsEarnedInArea);
    _coinEarnedThisWorld = Prefs::GetInt(CoinsEarnedInWorld);
}

void CoinManager::EarnCoins(int coinIncrease) {
    // Both counters and the balance are set before the notice goes out, so listeners read all
    // three up to date.
    _coinEarnedThisArea = SaturatingAdd(_coinEarnedThisArea, coinIncrease);
    _coinEarnedThisWorld = SaturatingAdd(_coinEarnedThisWorld, coinIncrease);
    Prefs::SetInt(CoinsEarnedInArea, _coinEarnedThisArea);
    Prefs::SetInt(CoinsEarnedInWorld, _coinEarnedThisWorld);
    CreditQuietly(coinIncrease);
    onCoinChange.Raise();
}

void CoinManager::EarnCoinsFromMeta(int coinIncrease) {
    CreditQuietly(coinIncrease);
    onCoinChange.Raise();
}

void CoinManager::CreditQuietly(int coinIncrease) {
    coinCurrency.Set(SaturatingAdd(coinCurrency.Get(), coinIncrease));
}

void CoinManager::SpendCoins(int coinDecrease) {
    // Spending is a credit of the negative amount: 30 from a balance of 100 adds -30 and leaves
    // 70. The notice goes out even when the balance is short.
    if (HasEnoughCoins(coinDecrease)) CreditQuietly(SaturatingMultiply(coinDecrease, -1));
    onCoinChange.Raise();
}

void CoinManager::EarnCoinFromPosition(int quantity, Vec3 position, bool isWorldPosition) {
    CoinFeedback::Require().EarnCoinFromPosition(quantity, position, isWorldPosition);
}

void CoinManager::EarnCoinFromPositionFromMeta(int quantity, Vec3 position, bool isWorldPosition) {
    CoinFeedback::Require().EarnCoinFromPositionFromMeta(quantity, position, isWorldPosition);
}

void CoinManager::EarnCoinFromSnake(int quantity) {
    const Maybe<Snake> snake = Snake::Find();
    EarnCoinFromPosition(quantity, snake.IsSome() ? snake.Unwrap().Owner().Position() : Vec3{}, true);
}

void CoinManager::EarnCoins() {
    EarnCoins(kDevelopmentAmount);
    Prefs::Save();
}

void CoinManager::SpendCoins() {
    SpendCoins(kDevelopmentAmount);
}

void CoinManager::ResetCoins() {
    coinCurrency.Set(kDevelopmentBalance);
}

void CoinManager::ResetEarnedCoinsInWorld() {
    _coinEarnedThisWorld = 0;
    Prefs::SetInt(CoinsEarnedInWorld, 0);
}

void CoinManager::ResetEarnedCoinsInArea() {
    _coinEarnedThisArea = 0;
    Prefs::SetInt(CoinsEarnedInArea, 0);
}

}  // namespace coil
