#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace coil::playtest {

// A test of random rounds. It runs a few, always the same, unless scripts/soak asks for others.
class SoakTest : public testing::Test {
protected:
    static int Rounds(int usual) { return FromEnvironment("COIL_SOAK_ROUNDS", usual); }
    static int Seed() { return FromEnvironment("COIL_SOAK_SEED", 1); }

    std::string warnings;

private:
    static int FromEnvironment(const char* name, int usual) {
        const char* text = std::getenv(name);
        return text ? std::atoi(text) : usual;
    }

    Log::Redirect failOnErrors{[this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) ADD_FAILURE() << line;
        if (level == Log::Level::Warning) warnings += line;
    }};
};

}  // namespace coil::playtest
