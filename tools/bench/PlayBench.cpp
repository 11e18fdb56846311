// The automatic player plays so many levels, with their offers, boosters, chests and eggs, while the game is
// drawn now and then. It shows what no steady frame can: hitches, and memory that creeps.

#include <ctime>
#include <fstream>

#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "levels/LevelLoaderAsync.h"
#include "platform/host/Display.h"
#include "playtest/run/Playtest.h"

namespace coil::bench {
namespace {

constexpr int kFramesPerDrawing = 120;
// What is made at the launch is no hitch.
constexpr int kLaunchFrames = 5;

// Of this thread alone: it holds on a busy machine, and leaves out the pixels that software GL fills.
template <class Work>
double MillisecondsOf(Work work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") status >> kilobytes;
    }
    return kilobytes / 1024;
}

void Play(benchmark::State& state) {
    Display display(Display::Kind::Offscreen, EngineSetup().screenSize);
    playtest::Playtest playtest({}, {.videos = true});
    double worstFrame = 0, worstDrawing = 0, megabytesHalfway = 0;
    int frames = 0, framesThatAllocate = 0, mostDrawCalls = 0;
    playtest.onLevelCompleted.Register([&](const auto&) {
        if (playtest.LevelsCompleted() <= state.range() / 2) megabytesHalfway = ResidentMegabytes();
    });
    const auto draw = [&] { mostDrawCalls = std::max(mostDrawCalls, display.Draw()); };
    for (int i = 0; i < kLaunchFrames; ++i) playtest.RunFrame();
    display.Draw();
    display.WarmUp();

    for ([[maybe_unused]] const auto iteration : state) {
        while (playtest.LevelsCompleted() < state.range()) {
            const std::int64_t allocations = AllocationsSoFar();
            worstFrame = std::max(worstFrame, MillisecondsOf([&] { playtest.PlayFrame(); }));
            framesThatAllocate += AllocationsSoFar() != allocations;
            if (++frames % kFramesPerDrawing == 0) {
                worstDrawing = std::max(worstDrawing, MillisecondsOf(draw));
            }
        }
    }
    state.counters["worst_frame_ms"] = worstFrame;
    state.counters["worst_drawing_ms"] = worstDrawing;
    state.counters["most_draw_calls"] = mostDrawCalls;
    state.counters["allocating_share"] = static_cast<double>(framesThatAllocate) / frames;
    state.counters["mb_halfway"] = megabytesHalfway;
    state.counters["mb_at_end"] = ResidentMegabytes();
}

BENCHMARK(Play)->Arg(2)->Arg(30)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace coil::bench
