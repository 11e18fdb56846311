// A whole frame late in the game, run and drawn to its last pixel: the longest snake, the HUD and a crowd.

#include <benchmark/benchmark.h>

#include "bench/Stage.h"
#include "crowd/Human.h"
#include "platform/host/Display.h"
#include "platform/render/Camera.h"
#include "snake/Snake.h"
#include "snake/SnakeBody.h"

namespace coil::bench {
namespace {

constexpr Vec2 kScreen{540, 960};
// The first field again, grown to suit a snake of 250 segments.
constexpr int kLevel = 17;
constexpr int kLengthUpgrades = 44;
// Until the camera has caught up.
constexpr int kCameraFrames = 100;
constexpr int kMostDrawCalls = 60;
// The stickmen are put back this often, before any can run out of the picture.
constexpr int kFramesPerRun = 50;

std::vector<Vec3> Block(int count) {
    constexpr int kColumns = 20;
    constexpr float kSpacing = 0.6f;
    constexpr Vec3 kFirst{-5.7f, 0, -6};
    std::vector<Vec3> places;
    for (int i = 0; i < count; ++i) places.push_back(kFirst + Vec3(i % kColumns, 0, i / kColumns) * kSpacing);
    return places;
}

// A ring that does not quite close, so that all of the snake is in the picture.
void CurlUp(Snake& snake) {
    const float turnPerSegment = 0.9f * 2 * kPi / static_cast<float>(snake.snakeBodies.size());
    const float radius = snake.length / turnPerSegment;
    for (const Ref<SnakeBody> segment : snake.snakeBodies) {
        const float angle = turnPerSegment * static_cast<float>(segment->bodyNumber);
        segment->Owner().SetPosition(snake.Owner().Position() +
                                     Vec3(-std::sin(angle), 0, 1 - std::cos(angle)) * radius);
    }
}

template <class Things>
double CountInView(const Things& things) {
    return static_cast<double>(std::ranges::count_if(things, [](const auto& thing) {
        const Vec3 point = Camera::Main()->WorldToViewport(thing->Owner().Position());
        return point.z > 0 && Vec2(point) == glm::clamp(Vec2(point), 0.0f, 1.0f);
    }));
}

void Draw(benchmark::State& state) {
    Display display(Display::Kind::Offscreen, kScreen);
    Stage stage(kLevel, kLengthUpgrades);
    const std::vector<Vec3> places = Block(static_cast<int>(state.range()));
    stage.PlaceStickmen(places);
    CurlUp(Snake::Require());
    stage.RunFrames(kCameraFrames);

    int frames = 0, drawCalls = 0;
    const auto frame = [&] {
        if (frames++ % kFramesPerRun == 0) {
            for (size_t i = 0; i < places.size(); ++i) stage.stickmen[i]->Owner().SetLocalPosition(places[i]);
        }
        stage.RunFrames(1);
        drawCalls = std::max(drawCalls, display.Draw());
    };
    while (frames < kFramesPerRun) frame();
    MeasureSteady(state, frame);

    state.counters["draw_calls"] = drawCalls;
    state.counters["stickmen_in_view"] = CountInView(stage.stickmen);
    state.counters["segments_in_view"] = CountInView(Snake::Require().snakeBodies);
    if (drawCalls > kMostDrawCalls) state.SetLabel("FAULT: too many draw calls");
}

// Software GL draws on threads of its own, so the CPU time is that of the whole process.
// Draw/0 is the empty field.
BENCHMARK(Draw)
    ->Arg(0)
    ->Arg(100)
    ->Arg(500)
    ->Iterations(kFramesPerRun)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace coil::bench
