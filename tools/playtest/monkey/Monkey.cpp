#include "playtest/monkey/Monkey.h"

#include "levels/LevelLoaderAsync.h"
#include "playtest/run/Playtest.h"

namespace coil::playtest {
namespace {

constexpr float kLongestBurstSeconds = 45;
constexpr float kLongestPlaySeconds = 90;
// Eating is not enough: a level must also come to an end.
constexpr float kLongestLevelSeconds = 1800;

}  // namespace

Monkey::Monkey(Playtest& playtest, std::uint64_t seed)
    : playtest(playtest), random(seed), antics(playtest, ~seed) {
    BeginBurst();
}

void Monkey::Step() {
    if (inBurst) {
        StepBurst();
    } else {
        StepPlay();
    }
}

bool Monkey::HasRecovered() const {
    return !inBurst && playtest.Progress() != progressAfterBurst;
}

void Monkey::BeginBurst() {
    ++bursts;
    inBurst = true;
    turnEnd = Time::RealNow() + random.Range(0, kLongestBurstSeconds);
    playtest.TakeOver();
}

void Monkey::StepBurst() {
    antics.Step();
    if (Time::RealNow() < turnEnd || !antics.IsBetweenAntics()) return;
    inBurst = false;
    turnEnd = Time::RealNow() + random.Range(0, kLongestPlaySeconds);
    progressAfterBurst = playtest.Progress();
}

void Monkey::StepPlay() {
    playtest.PlayFrame();
    WatchLevel();
    const bool hasTurned = playtest.Doing() != doing;
    if (hasTurned) doing = playtest.Doing();
    if (HasRecovered() && ((hasTurned && CutsIn()) || Time::RealNow() > turnEnd)) BeginBurst();
}

// Faults hide where one thing hands over to the next, so it likes to cut in when the player turns to
// something else, and the more so the less often it has done so there.
bool Monkey::CutsIn() {
    int& times = cutIns[doing];
    if (random.Below(1 + times * times * times) != 0) return false;
    ++times;
    return true;
}

void Monkey::WatchLevel() {
    if (levelsCompleted != playtest.LevelsCompleted()) secondsPlayedInLevel = 0;
    levelsCompleted = playtest.LevelsCompleted();
    secondsPlayedInLevel += Time::RealDelta();
    if (secondsPlayedInLevel > kLongestLevelSeconds) {
        throw Error("Level {} has not ended after {} s of play", LevelLoaderAsync::Require().Level(),
                    kLongestLevelSeconds);
    }
}

}  // namespace coil::playtest
