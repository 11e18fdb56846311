#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/host/Engine.h"

namespace coil {

// An engine with an empty main scene. A test fails if it leaves a logged error that it has not taken.
class EngineTest : public testing::Test {
protected:
    void SetUp() override { engine = std::make_unique<Engine>(MakeSetup()); }
    void TearDown() override {
        engine.reset();
        EXPECT_EQ(errors, std::vector<std::string>{});
    }

    virtual EngineSetup MakeSetup() {
        return {.calendar = [this] { return now; }};
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->RunFrame(frameSeconds);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / frameSeconds))); }
    // Runs frames until the condition holds, and says whether it did in time.
    template <class Condition>
    [[nodiscard]] bool Until(Condition condition, float mostSeconds = 10) {
        for (float waited = 0; !condition() && waited < mostSeconds; waited += frameSeconds) Frames(1);
        return condition();
    }

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    float frameSeconds = 1.0f / 60;
    // The calendar stands still unless a test moves it.
    std::int64_t now = *DateTime{2024, 3, 7, 9, 5, 0}.ToSeconds();
    std::vector<std::string> errors;
    std::vector<std::string> logLines;
    Log::Redirect redirect{[this](Log::Level level, std::string_view line) {
        (level == Log::Level::Error ? errors : logLines).emplace_back(line);
    }};
    std::unique_ptr<Engine> engine;
};

}  // namespace coil
