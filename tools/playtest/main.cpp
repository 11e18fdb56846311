/*
 * Reads the command line and plays the game, either until enough levels are done or, with a
 * monkey, for a length of time. Flags ties each option to a field, and Play builds the playtest
 * from those fields and hands it to one of two loops. A line of JSON goes out for each completed
 * level, and any logged error turns the exit status into a failure.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/Options.h"
#include "platform/storage/DataFolder.h"
#include "playtest/monkey/Monkey.h"
#include "playtest/run/Playtest.h"

namespace coil::playtest {
namespace {

// Not a number compares false with both ends of a range, and so would pass for one. This reads the text
// as the flag's own conversion does.
const CLI::Validator kNumber(
    [](const std::string& text) {
        // An empty string tells CLI11 that the value passes, and any other text is the complaint:
        // "nan" is refused here, while "12" goes on to the range check.
        return std::isnan(std::strtold(text.c_str(), nullptr)) ? std::string("expected a number")
                                                               : std::string();
    },
    "");

struct Flags {
    // The options write into these fields when the command line is parsed, so the object must stay
    // where it is until then.
    void AddTo(CLI::App& app) {
        game.AddFlagsTo(app);
        app.add_option("--levels", levels, "Complete so many levels (3)")
            ->check(CLI::Range(1, 1'000'000))
            ->option_text("N");
        app.add_option("--fps", settings.fps, "Frames in a second of the game (60)")
            ->check(CLI::Range(10, 1000))
            ->option_text("N");
        app.add_option("--stop-after", stopAfter, "Stop dead after so many seconds of the game, as if killed")
            ->check(kNumber)
            ->check(CLI::Range(0.0, 1e9))
            ->option_text("SECONDS");
        app.add_option("--monkey", monkeySeconds,
                       "Mix random input into the play, for so many seconds of the game")
            ->check(kNumber)
            ->check(CLI::Range(1.0, 1e9))
            ->option_text("SECONDS")
            ->excludes("--levels", "--stop-after");
        app.add_option("--shots", settings.shots, "Save pictures of the main moments here")->type_name("DIR");
        app.add_flag("--videos", settings.videos,
                     "Take offers, open chests, buy a skin and play the egg board");
    }

    Options game;
    Playtest::Settings settings;
    int levels = 3;
    // Zero means no monkey. The flag accepts nothing below 1, so Play can tell the two cases apart
    // by the value alone.
    double monkeySeconds = 0;
    double stopAfter = std::numeric_limits<double>::infinity();
};

void Print(const LevelReport& report) {
    fmt::print("{}\n", report.ToJson());
    // Flushed line by line, so that finished levels are still reported if the process dies later.
    std::fflush(stdout);
}

void PlayLevels(Playtest& playtest, const Flags& flags) {
    while (playtest.LevelsCompleted() < flags.levels && Time::RealNow() < flags.stopAfter) {
        playtest.PlayFrame();
    }
    // A run cut short by --stop-after skips this, and so ends without the engine being told to
    // quit.
    if (playtest.LevelsCompleted() == flags.levels) playtest.GetGame().engine.Quit();
}

void PlayWithMonkey(Playtest& playtest, const Flags& flags) {
    Monkey monkey(playtest, flags.game.seed);
    while (Time::RealNow() < flags.monkeySeconds || !monkey.HasRecovered()) monkey.Step();
    Log::Info("The game came through {} bursts in {:.0f} s", monkey.Bursts(), Time::RealNow());
    playtest.GetGame().engine.Quit();
}

int Play(const Flags& flags) {
    // Without a folder nothing is kept, so that it never plays on somebody's real save.
    std::optional<DataFolder> folder;
    if (!flags.game.dataDir.empty()) folder.emplace(flags.game.dataDir);
    Playtest playtest(folder ? flags.game.SetupFor(*folder) : flags.game.Setup(), flags.settings);
    playtest.onLevelCompleted.Register(Print);
    if (flags.monkeySeconds > 0) {
        PlayWithMonkey(playtest, flags);
    } else {
        PlayLevels(playtest, flags);
    }
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace coil::playtest

int main(int argc, char** argv) {
    coil::playtest::Flags flags;
    CLI::App app("Plays Coil without a window, and prints a line of figures for each level.",
                 "coil-playtest");
    flags.AddTo(app);
    return coil::RunProgram(app, argc, argv, [&] { return coil::playtest::Play(flags); });
}
