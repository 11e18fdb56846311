/*
 * Compares the game's counters with those of the frame before and adds the differences to the
 * current level's report. A report opens in the first frame with a level ready and closes when the
 * loader's level number changes.
 */
#include "playtest/run/Scorecard.h"

#include "economy/coins/CoinManager.h"
#include "economy/upgrades/UpgradePopup.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/LevelLoaderAsync.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "snake/Snake.h"
#include "snake/SnakeSize.h"

namespace coil::playtest {

std::string LevelReport::ToJson() const {
    return fmt::format(
        R"({{"level":{},"scene":"{}","seconds":{:.1f},"trips":{},"purchases":{},"coins":{},"errors":{}}})",
        level, scene, seconds, trips, purchases, coins, errors);
}

std::optional<LevelReport> Scorecard::Step() {
    const LevelLoaderAsync& loader = LevelLoaderAsync::Require();
    if (!loader.LevelReady()) return std::nullopt;
    if (!report) report = {.level = loader.Level(), .scene = loader.GetLevelString(loader.Level())};
    // Counted before the level check, so that what happened in the last frame still goes into the
    // finished report.
    Count();
    if (loader.Level() == report->level) return std::nullopt;
    return Finish();
}

void Scorecard::Count() {
    const int bonesBefore = std::exchange(bones, Snake::Require().snakeBelly->BoneCount());
    // Only a drop to zero is a trip: 5 to 0 counts, 5 to 2 does not.
    if (bonesBefore > 0 && bones == 0) ++report->trips;
    const int upgradesBefore = std::exchange(upgrades, UpgradePopup::instance->TotalLevels());
    // Levels that change while the panel is closed update `upgrades` but are not purchases.
    if (UpgradePopup::instance->isOpen && upgrades > upgradesBefore) {
        report->purchases += upgrades - upgradesBefore;
        ++progress;
    }
    const int eatenBefore = std::exchange(eaten, LevelLoaderAsync::Require().CurrentSetup().ate);
    if (eaten != eatenBefore) ++progress;
}

LevelReport Scorecard::Finish() {
    // Emptying `report` makes the next ready frame open a new one, while the time and error
    // baselines move on to now.
    LevelReport finished = *std::exchange(report, std::nullopt);
    finished.seconds = Time::Now() - std::exchange(startTime, Time::Now());
    finished.coins = CoinManager::Instance().coinCurrency.Get();
    finished.errors = Log::ErrorCount() - std::exchange(startErrors, Log::ErrorCount());
    ++progress;
    return finished;
}

}  // namespace coil::playtest
