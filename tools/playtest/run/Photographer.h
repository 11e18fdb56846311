#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "platform/host/Display.h"

namespace coil::playtest {

// Saves a picture of the first time in each level that the player does each thing.
class Photographer {
public:
    Photographer(std::filesystem::path folder, Vec2 size);

    // After every frame.
    void Step(std::string_view doing);
    void Shoot(std::string_view moment);

private:
    std::filesystem::path folder;
    Display display;
    std::set<std::string> taken;
    std::string current;
    double since = 0;
};

}  // namespace coil::playtest
