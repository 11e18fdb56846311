// A finger takes the snake round and round through a crowd, while every booster and a chest count down on
// the HUD. It is here for its `allocations`: none of this may cost any.

#include <benchmark/benchmark.h>

#include "bench/Stage.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/chests/ChestManager.h"
#include "platform/host/Display.h"
#include "snake/Snake.h"

namespace coil::bench {
namespace {

constexpr int kLevel = 1;
// Along the coast of the first field.
constexpr float kCircleRadius = 8;
constexpr Vec2 kStickCenter{270, 500};
constexpr float kStickReach = 60;
// As many go before the measurement: they fill the belly, and show every digit of the timers.
constexpr int kFrames = 550;
constexpr int kFramesPerDrawing = 25;

void StartTimers() {
    BoosterManager& boosters = BoosterManager::Instance();
    for (Booster* booster :
         {&boosters.LenghtBoost, &boosters.SpeedBoost, &boosters.CapacityBoost, &boosters.EggBoost}) {
        booster->ActivateBooster();
    }
    World::FindFirst<ChestManager>()->AcquireChest();
}

void SteerAlongCircle(Vec3 head) {
    const Vec2 outward = glm::normalize(OnMap(head));
    const float stray = Length(OnMap(head)) - kCircleRadius;
    const Vec2 way = glm::normalize(Vec2(-outward.y, outward.x) - outward * stray);
    Input::Send(PointerEvent{PointerEvent::Phase::Move, kStickCenter + way * kStickReach});
}

void Steer(benchmark::State& state) {
    Display display(Display::Kind::Offscreen, EngineSetup().screenSize);
    Stage stage(kLevel, 0);
    Object& head = Snake::Require().Owner();
    head.SetPosition(head.Position() + kRight * kCircleRadius);
    Snake::Require().UpdateSegments();
    StartTimers();
    Input::Send(PointerEvent{PointerEvent::Phase::Down, kStickCenter});

    int frames = 0;
    double travelled = 0;
    const auto frame = [&] {
        const Vec3 before = head.Position();
        SteerAlongCircle(before);
        stage.RunFrames(1);
        travelled += Distance(before, head.Position());
        if (++frames % kFramesPerDrawing == 0) display.Draw();
    };
    while (frames < kFrames) frame();
    MeasureSteady(state, frame);
    state.counters["speed"] = travelled / (frames * kFrameSeconds);
}

BENCHMARK(Steer)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace coil::bench
