/*
 * Pays coins for the eggs on the board, on a timer while it is open and in one sum for the time it
 * was closed. Events from the other controllers have `_eggsList` rebuilt from the children of the
 * spawn controller's parent. The exit time in Prefs ties the visits together: closing writes it,
 * opening measures the span since, and collecting writes it again so that the same span is not
 * paid twice.
 */
#include "meta/MetaMoneyGeneratorController.h"

#include <sstream>

#include "economy/coins/CoinManager.h"
#include "meta/MergeController.h"
#include "meta/MetaGameManager.h"
#include "meta/SingleDragableObject.h"
#include "meta/SpawnController.h"
#include "meta/UIController.h"
#include "platform/core/Calendar.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"

namespace coil {
namespace {

// From a text like "2024 3 7 9 5 0".
std::optional<std::int64_t> ParseSeconds(const std::string& text) {
    std::istringstream fields(text);
    DateTime time;
    fields >> time.year >> time.month >> time.day >> time.hour >> time.minute >> time.second;
    // One missing or non-numeric field fails the stream, and the caller then gets no time at all.
    return fields ? time.ToSeconds() : std::nullopt;
}

}  // namespace

void MetaMoneyGeneratorController::Wake() {
    _spawnController = Owner().Get<SpawnController>();
    _mergeController = Owner().Get<MergeController>();
    _uiController = Owner().Get<UIController>();
    _eggsParent = _spawnController->ParentTransform;
    _timer = _timeBetweenMoneyGeneration;
}

void MetaMoneyGeneratorController::Start() {
    using Self = MetaMoneyGeneratorController;
    MetaGameManager& manager = *MetaGameManager::Current;
    manager.onEggSpawn.Register(this, &Self::UpdateEggsList);
    manager.onMetaGameOpen.Register(this, &Self::MetaOpened);
    manager.onMetaGameClose.Register(this, &Self::MetaClosed);
    _spawnController->onStartEggsSpawn.Register(this, &Self::UpdateEggsList);
    _mergeController->onEggsMerge.Register(this, &Self::UpdateEggsList);
    _mergeController->onEggsMergeStart.Register(this, &Self::WaitTillUpdate);
    // Covers eggs that were spawned before the registrations above.
    UpdateEggsList();
}

void MetaMoneyGeneratorController::FrameStep() {
    if (!_isMetaOpened) return;
    _timer -= Time::Delta();
    // The timer runs on below zero during an update, so a payout that fell due comes on the first
    // frame after the rebuild. The overrun is not carried into the next period.
    if (_timer > 0 || _isUpdating) return;
    _timer = _timeBetweenMoneyGeneration;
    int total = 0;
    for (const auto egg : _eggsList) {
        // A list that was rebuilt in mid-merge holds eggs that are gone by now.
        if (egg) total = SaturatingAdd(total, egg->GenerateMoney());
    }
    if (total > 0) CoinManager::Instance().EarnCoinsFromMeta(total);
}

void MetaMoneyGeneratorController::UpdateEggsList() {
    _eggsList = _eggsParent->AllInChildren<SingleDragableObject>();
    _isUpdating = false;
}

void MetaMoneyGeneratorController::MetaOpened() {
    _isMetaOpened = true;
    // A short absence is paid without asking. After a longer one the sum is shown, and paid when
    // the callback runs.
    if (GetExitTimeSpan() <= _minTimeForUI) return AcquireOfflineMoney();
    _uiController->ShowOfflineMetaIncome(CappedOfflineMoney(), [this] { AcquireOfflineMoney(); });
}

void MetaMoneyGeneratorController::MetaClosed() {
    _isMetaOpened = false;
    _uiController->HideMetaIncomeUI();
    // Starts a new span, so an offline sum not collected by now is given up.
    UpdateExitTime();
}

int MetaMoneyGeneratorController::GetExitTimeSpan() const {
    const auto exit = ParseSeconds(Prefs::GetString(_exitTime));
    // A clock that was set back would give a negative span, which counts as zero, as does a text
    // that cannot be read.
    return exit ? std::max(SaturatingInt(static_cast<double>(Calendar::NowSeconds() - *exit)), 0) : 0;
}

// Only whole periods pay. With a period of 10 seconds, an absence of 125 and a modifier of 0.5, 12
// periods become 6, and eggs that yield 3 and 4 bring 6 * 7 = 42. A period of zero pays nothing.
int MetaMoneyGeneratorController::GetOfflineGeneratedMoneyAmount(int time) {
    // The fresh list lets the loop below do without FrameStep's null check.
    UpdateEggsList();
    const int period = SaturatingInt(_timeBetweenMoneyGeneration);
    const int periods = period > 0 ? std::max(time, 0) / period : 0;
    int sum = 0;
    for (const auto egg : _eggsList) sum = SaturatingAdd(sum, egg->GetMoneyPerTime());
    return SaturatingMultiply(SaturatingInt(_offlineMoneyGneratorModifier * static_cast<float>(periods)),
                              sum);
}

int MetaMoneyGeneratorController::CappedOfflineMoney() {
    return GetOfflineGeneratedMoneyAmount(std::min(GetExitTimeSpan(), _maxTimeForGenerateMoneyOffline));
}

void MetaMoneyGeneratorController::AcquireOfflineMoney() {
    // Worked out again here, so the payment goes by the eggs and the time at the moment of
    // collecting.
    CoinManager::Instance().EarnCoinFromPositionFromMeta(CappedOfflineMoney(), {}, false);
    UpdateExitTime();
}

void MetaMoneyGeneratorController::UpdateExitTime() {
    const auto [year, month, day, hour, minute, second] = Calendar::Now();
    // The fields and their order must match what ParseSeconds reads.
    Prefs::SetString(_exitTime, fmt::format("{} {} {} {} {} {}", year, month, day, hour, minute, second));
}

}  // namespace coil
