#pragma once

#include <span>
#include <vector>

#include "app/Game.h"

namespace benchmark {
class State;
}

namespace coil {
class Human;
}

namespace coil::bench {

inline constexpr float kFrameSeconds = 0.02f;

// The real game, launched into a level, with the snake in mid-field and a crowd of the benchmark's choosing.
class Stage {
public:
    Stage(int level, int lengthUpgrades);

    void RunFrames(int count);
    // Takes the level's own crowd away, and puts a stickman on each place, given in the level's units.
    void PlaceStickmen(std::span<const Vec3> places);
    // The share of them that are running from the snake.
    double FleeingShare() const;

    std::vector<Ref<Human>> stickmen;

private:
    Game game;
};

// Runs a benchmark's frames, and counts the allocations in one of them. A steady frame makes none.
void MeasureSteady(benchmark::State& state, const std::function<void()>& frame);

}  // namespace coil::bench
