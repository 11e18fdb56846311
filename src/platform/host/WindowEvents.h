#pragma once

union SDL_Event;

namespace coil {

class Engine;
class Window;

// Passes a window's events on to a game. From the first of these on, SIGINT, SIGTERM, SIGHUP and SIGQUIT
// ask the game to end, unless they were ignored at launch, and SIGPIPE is ignored.
class WindowEvents {
public:
    explicit WindowEvents(const Window& window);

    void Deliver(Engine& engine);
    bool AskedToEnd() const;
    // Minimised, or in the background on a phone.
    bool IsPaused() const { return paused; }

private:
    void DeliverInput(const SDL_Event& event) const;
    void DeliverState(const SDL_Event& event, Engine& engine);
    void SetFocus(Engine& engine, bool value);
    void SetPaused(Engine& engine, bool value);

    const Window& window;
    bool closed = false;
    // The engine gives the first focus notice itself.
    bool focused = true;
    bool paused = false;
};

}  // namespace coil
