/*
 * Runs the game in a window: the flags fill the options, then the game starts with the device's
 * haptics and audio in place of those that the options set up.
 */
#include <random>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "app/Options.h"
#include "platform/host/Display.h"
#include "platform/services/DeviceFeedback.h"
#include "platform/storage/DataFolder.h"

namespace coil {
namespace {

int Play(const Options& options) {
    const DataFolder folder(options.dataDir);
    Display display(Display::Kind::Window, options.size);
    EngineSetup setup = options.SetupFor(folder);
    setup.services.haptics = DeviceHaptics();
    setup.services.audio = DeviceAudio();
    Game game(std::move(setup));
    display.Play(game.engine);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace coil

int main(int argc, char** argv) {
    // The random seed is a default, which the parse overwrites when `--seed` is given.
    coil::Options options{.seed = std::random_device()()};
    CLI::App app("Coil: loop the crowd, cash in the bones, grow the snake.", "coil");
    options.AddFlagsTo(app);
    return coil::RunProgram(app, argc, argv, [&] { return coil::Play(options); });
}
