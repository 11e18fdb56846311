/*
 * Runs one game's frame in a fixed order over the subsystems it owns: clocks and input first, then
 * scene loading, starts and pointer routing, then the physics steps that are due, then frame
 * steps, contacts, scheduled work and late steps. Condemned objects are destroyed only after
 * those, and saving comes last.
 */
#include "platform/host/Engine.h"

#include "platform/physics/Collider2D.h"

namespace coil {

Engine::Engine(EngineSetup setup)
    : device(setup.device, setup.inEditor),
      screen(setup.screenSize),
      calendar(std::move(setup.calendar)),
      random(setup.seed),
      prefs(std::move(setup.store)),
      services(std::move(setup.services)) {}

Engine::~Engine() {
    // Members are destroyed after this body, so the world is emptied while the other subsystems
    // still exist.
    physics.ForgetContacts();
    world.Clear();
}

void Engine::RunFrame(float seconds) {
    const int physicsSteps = time.BeginFrame(seconds);
    input.BeginFrame();

    world.LoadRequestedScenes();
    world.RunStarts();
    services.Update();
    // Announce drops focus notices before the first frame, so components get theirs here, after
    // the starts.
    if (Time::Frame() == 1) SetFocus(true);
    pointerRouter.Route();

    for (int step = 0; step < physicsSteps; ++step) {
        world.RunPhysicsSteps();
        physics.Step(Time::FixedStep());
    }

    world.RunFrameSteps();
    Collider2D::FindContacts();
    scheduler.ResumeDue();
    world.RunLateSteps();
    world.DestroyCondemned();
    physics.ShowBetweenSteps(Time::StepFraction());
    prefs.Commit();
}

void Engine::SetFocus(bool focused) {
    if (!focused) input.LetGo();
    Announce([focused](Component& component) { component.OnFocus(focused); });
}

void Engine::SetPaused(bool paused) {
    if (paused) input.LetGo();
    Announce([paused](Component& component) { component.OnPause(paused); });
    // Saves after the notice, so that what components store in OnPause is included.
    if (paused) prefs.SaveNow();
}

void Engine::Quit() {
    Announce([](Component& component) { component.OnQuit(); });
    prefs.SaveNow();
}

// Before its first frame a game has not taken up its save, and would write over what it should have read.
void Engine::Announce(const std::function<void(Component&)>& notice) {
    if (Time::Frame() > 0) world.Broadcast(notice);
}

}  // namespace coil
