// The snake lies in the middle of the first field, within range of all of it. The stickmen run from it
// until the coast stops them, and there they keep shoving for as long as the measurement lasts.

#include <benchmark/benchmark.h>

#include "bench/BareCrowd.h"
#include "bench/Stage.h"
#include "content/crowd/Runner.h"
#include "crowd/Human.h"
#include "crowd/Motion.h"

namespace coil::bench {
namespace {

constexpr int kLevel = 1;
constexpr int kLengthUpgrades = 6;
// Until all have reached the corners.
constexpr int kSettlingFrames = 600;
// The same frames in every run, so that the counters repeat exactly.
constexpr int kFrames = 250;
constexpr float kTouching = 2.05f * runner::kBuild.radius;

// Rows across the field, from its far end.
std::vector<Vec3> Rows(int count) {
    constexpr int kColumns = 46;
    constexpr float kSpacing = 0.4f;
    constexpr Vec3 kFirst{-9, 0, 8.2f};
    std::vector<Vec3> places;
    for (int i = 0; i < count; ++i) {
        places.push_back(kFirst + Vec3(i % kColumns, 0, -(i / kColumns)) * kSpacing);
    }
    return places;
}

std::vector<Vec3> PositionsOf(const Stage& stage) {
    std::vector<Vec3> positions;
    for (const Ref<Human> stickman : stage.stickmen) positions.push_back(stickman->Owner().Position());
    return positions;
}

// The share that touches another, and how many each touches on average.
void ReportContacts(benchmark::State& state, std::span<const Vec3> positions) {
    double colliding = 0, neighbours = 0;
    for (const Vec3& own : positions) {
        const auto touches = [own](Vec3 other) { return GroundDistance(own, other) < kTouching; };
        const auto others = std::ranges::count_if(positions, touches) - 1;
        colliding += others > 0;
        neighbours += static_cast<double>(others);
    }
    const auto count = static_cast<double>(positions.size());
    if (count == 0) return;
    state.counters["colliding"] = colliding / count;
    state.counters["neighbours"] = neighbours / count;
    state.counters["per_creature"] = {
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

void Crowd(benchmark::State& state) {
    Stage stage(kLevel, kLengthUpgrades);
    stage.PlaceStickmen(Rows(static_cast<int>(state.range())));
    stage.RunFrames(kSettlingFrames);
    const double fleeingAtFirst = stage.FleeingShare();
    MeasureSteady(state, [&] { stage.RunFrames(1); });
    state.counters["fleeing"] = std::min(fleeingAtFirst, stage.FleeingShare());
    if (state.counters["fleeing"] < 1) state.SetLabel("FAULT: some are not fleeing");
    ReportContacts(state, PositionsOf(stage));
}

void Bare(benchmark::State& state) {
    constexpr int kOwnSettlingFrames = 50;
    Stage stage(kLevel, kLengthUpgrades);
    stage.PlaceStickmen(Rows(static_cast<int>(state.range())));
    stage.RunFrames(kSettlingFrames);
    BareCrowd crowd(stage.stickmen);
    for (int i = 0; i < kOwnSettlingFrames; ++i) crowd.Step(kFrameSeconds);
    for ([[maybe_unused]] const auto iteration : state) crowd.Step(kFrameSeconds);
    ReportContacts(state, crowd.Positions());
}

// Crowd/0 is what the rest of the game costs.
BENCHMARK(Crowd)->Arg(0)->Arg(100)->Arg(500)->Arg(2000)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(Bare)
    ->Name("BareCrowd")
    ->Arg(100)
    ->Arg(500)
    ->Arg(2000)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace coil::bench
