#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "platform/host/Engine.h"

namespace CLI {
class App;
}

namespace coil {

class DataFolder;

// What the command line says about the game, in every program that runs it.
struct Options {
    void AddFlagsTo(CLI::App& app);
    // A game that keeps nothing.
    EngineSetup Setup() const;
    // A game that saves to the folder, and leaves its reports there.
    EngineSetup SetupFor(const DataFolder& folder) const;

    std::filesystem::path dataDir;
    Vec2 size{540, 960};
    std::uint64_t seed = 1;
    DeviceKind platform = DeviceKind::Desktop;
    bool editor = false;
    LocalPublisher::Settings publisher;
};

// Reads the command line and runs a program. Any failure becomes one line and an exit code.
int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& program);

}  // namespace coil
