#pragma once

#include "app/Game.h"
#include "playtest/player/Player.h"
#include "playtest/run/Photographer.h"
#include "playtest/run/Scorecard.h"

namespace coil::playtest {

// A game without a window and with a calendar of its own, and the automatic player to play it.
class Playtest {
public:
    struct Settings {
        int fps = 60;
        bool videos = false;
        // Where screenshots go, if any are wanted.
        std::filesystem::path shots;
    };

    Playtest(EngineSetup setup, const Settings& settings);

    // One frame, played by the automatic player. Throws an `Error` when it has got nowhere for minutes.
    void PlayFrame();
    // One frame with the player's hand off the screen, for a caller that sends input of its own.
    void RunFrame() { RunFrame(frameSeconds); }
    void RunFrame(float seconds);
    // Takes the player's hand off the screen at once.
    void TakeOver();

    Game& GetGame() { return game; }
    int LevelsCompleted() const { return levelsCompleted; }
    int Progress() const { return scorecard.Progress(); }
    std::string_view Doing() const { return player.Doing(); }

    CallbackList<const LevelReport&> onLevelCompleted;
    // What the calendar said at the launch. Changing it is like setting the device's clock.
    std::int64_t launchTime;

private:
    EngineSetup WithOwnCalendar(EngineSetup setup);
    void Advance(float seconds);
    // Whether the time is spent on the first walks over the level that the snake has made since it last got
    // anywhere. They do not count toward a stall.
    bool IsWalkingTheLevel(float seconds);
    [[noreturn]] void Stall();

    float frameSeconds;
    double secondsRun = 0;
    std::unique_ptr<Photographer> photographer;
    Game game;
    Player player;
    bool playerHasControl = false;
    Scorecard scorecard;
    int levelsCompleted = 0;
    float secondsWithoutProgress = 0;
    float secondsExcused = 0;
    float reachWithoutProgress = 0;
    Vec2 lastHead{};
};

}  // namespace coil::playtest
