#pragma once

#include <optional>
#include <string>

namespace coil::playtest {

struct LevelReport {
    // One line.
    std::string ToJson() const;

    int level = 0;
    std::string scene;
    // Of game time, since the level before was completed or the game was launched.
    double seconds = 0;
    // Bellies emptied, and upgrades bought at the panel.
    int trips = 0;
    int purchases = 0;
    // The balance at the end.
    int coins = 0;
    int errors = 0;
};

// Watches the game, whoever is playing it, and keeps the figures of the level.
class Scorecard {
public:
    // After every frame. Gives a level's report in the frame in which the snake sets off for the next.
    std::optional<LevelReport> Step();
    // Goes up with every creature eaten, hit on a boss, upgrade bought and level completed.
    int Progress() const { return progress; }

private:
    void Count();
    LevelReport Finish();

    std::optional<LevelReport> report;
    double startTime = 0;
    int startErrors = 0;
    int progress = 0;
    // As they were after the last frame.
    int bones = 0;
    int upgrades = 0;
    int eaten = 0;
};

}  // namespace coil::playtest
