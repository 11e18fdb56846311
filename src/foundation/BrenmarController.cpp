/*
 * Moves the game between its menu, level, victory and meta screens. `Wake` initialises the
 * publisher, whose ready event brings up the menu; after that, each step of the flow sets the game
 * state and shows its window. A boss's reward runs apart from this as a delayed task, which raises
 * the upgrades through `LevelUp` and then opens the way on.
 */
#include "foundation/BrenmarController.h"

#include "economy/coins/CoinManager.h"
#include "economy/upgrades/UpgradeConfigData.h"
#include "economy/upgrades/UpgradePopup.h"
#include "foundation/GameManager.h"
#include "foundation/VibrationManager.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/LevelLoaderAsync.h"
#include "meta/MetaGameManager.h"
#include "platform/core/Time.h"
#include "platform/services/Services.h"
#include "services/AnalyticsManager.h"
#include "ui/screens/BossVictoryScreen.h"
#include "ui/screens/InGameScreen.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/MetaScreen.h"
#include "ui/screens/PlainScreens.h"

namespace coil {
namespace {

using GameState = GameManager::GameState;

constexpr int kFramesPerSecond = 60;

void SetState(GameState state) {
    GameManager::Instance().currentGameState = state;
}

}  // namespace

void BrenmarController::Wake() {
    instance = this;
    Time::SetTargetFrameRate(kFramesPerSecond);
    // Inactive objects are included, or screens that are hidden at start would be missing from the
    // list.
    allScreens = Owner().Root().AllInChildren<UiWindow>(Search::WithInactive);
    // Registered before `Initialize`, so the event is not missed however soon it comes.
    Services::GetPublisher().onReady.Register(this, &BrenmarController::OnHalvaneReady);
    Services::GetPublisher().Initialize();
}

void BrenmarController::OnHalvaneReady() {
    Services::GetPublisher().ReportGameStart();
    UiWindow::Show<MenuScreen>();
}

void BrenmarController::StartGame() {
    UiWindow::Show<InGameScreen>();
    SetState(GameState::INGAME);
    AnalyticsManager::Instance().RegisterStart(LevelLoaderAsync::Require().Level());
    // Raised last, so listeners already find the state set to `INGAME`.
    onGameStarted.Raise();
}

// Ends in the same `VICTORY` state as `Victory`, but with the boss's own screen.
void BrenmarController::KillBoss() {
    UiWindow::Show<BossVictoryScreen>();
    SetState(GameState::VICTORY);
    VibrationManager::Instance().Victory();
}

void BrenmarController::Victory() {
    SetState(GameState::VICTORY);
    VibrationManager::Instance().Victory();
    UiWindow::Show<VictoryScreen>();
}

void BrenmarController::LoadMenuWindow() {
    SetState(GameState::MENU);
    UiWindow::Show<MenuScreen>();
}

void BrenmarController::LoadMetaWindow() {
    // `InGameScreen::instance` is used without a test, so that screen must exist by now.
    InGameScreen::instance->hasOpenMeta.Set(true);
    SetState(GameState::METAGAME);
    MetaGameManager::Require().OpenMetaGame();
    UiWindow::Show<MetaScreen>();
}

void BrenmarController::LevelUp() {
    // A level-up refreshes the panel that the options are read from.
    const auto options = UpgradePopup::instance->currentOptions;
    // `UpgradeFree` does not ask whether a next row exists. With 5 rows, an option at level 4 goes
    // to 5, while its value is still taken from row 4.
    for (const auto& option : options) option->UpgradeFree();
}

// With a beat of 0.2 seconds, the levels rise after about 0.2 and 0.4 seconds, and the way on
// opens right after the second rise.
Task BrenmarController::LevelUpTwiceDelayed() {
    co_await RealSeconds(kRewardBeat);
    LevelUp();
    co_await RealSeconds(kRewardBeat);
    LevelUp();
    RevealNextLevel();
}

void BrenmarController::RevealNextLevel() {
    LevelLoaderAsync::Require().CurrentSetup().ActivateNextLevelObject();
}

void BrenmarController::Get200Money() {
    CoinManager::Instance().EarnCoins(200);
}

}  // namespace coil
