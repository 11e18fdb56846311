#pragma once

#include <cstdint>

#include "platform/core/Calendar.h"
#include "platform/core/Device.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/ThreadPool.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"
#include "platform/services/local/LocalServices.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/PointerRouter.h"

namespace coil {

// All that a game takes from outside. The same set-up and the same input give the same game.
struct EngineSetup {
    std::uint64_t seed = 1;
    DeviceKind device = DeviceKind::Desktop;
    bool inEditor = false;
    Vec2 screenSize{540, 960};
    Calendar::Clock calendar = Calendar::SystemClock;
    std::shared_ptr<PrefStore> store = std::make_shared<MemoryStore>();
    ServiceSet services = LocalServices();
};

// Owns the subsystems of one game and runs its frames. It needs no window: drawing only reads the scene.
class Engine {
public:
    explicit Engine(EngineSetup setup);
    ~Engine();

    void RunFrame(float seconds);

    void SetFocus(bool focused);
    void SetPaused(bool paused);
    // Tells the game that it is about to end. Destroying the engine without this is like a kill.
    void Quit();

private:
    void Announce(const std::function<void(Component&)>& notice);

    Device device;
    Screen screen;
    Time time;
    Calendar calendar;
    Random random;
    Prefs prefs;
    Services services;
    // Its jobs use the services, so it ends before them.
    ThreadPool threadPool;
    Input input;
    PointerRouter pointerRouter;
    Scheduler scheduler;
    Physics physics;
    World world;
};

}  // namespace coil
