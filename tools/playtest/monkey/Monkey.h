#pragma once

#include <map>
#include <string>

#include "playtest/monkey/Antics.h"

namespace coil::playtest {

// Takes turns with the automatic player: a burst of antics, and then the player has to get somewhere from
// whatever that has left.
class Monkey {
public:
    Monkey(Playtest& playtest, std::uint64_t seed);

    // Runs one frame at most. Throws an `Error` when the player cannot go on.
    void Step();
    // The player has eaten something, hit a boss or completed a level since the last burst.
    bool HasRecovered() const;
    int Bursts() const { return bursts; }

private:
    void BeginBurst();
    void StepBurst();
    void StepPlay();
    bool CutsIn();
    void WatchLevel();

    Playtest& playtest;
    RandomStream random;
    Antics antics;
    int bursts = 0;
    bool inBurst = false;
    double turnEnd = 0;
    int progressAfterBurst = 0;
    std::string doing;
    std::map<std::string, int> cutIns;
    int levelsCompleted = 0;
    float secondsPlayedInLevel = 0;
};

}  // namespace coil::playtest
