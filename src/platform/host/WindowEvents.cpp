#include "platform/host/WindowEvents.h"

#include <array>
#include <atomic>
#include <csignal>
#include <utility>

#include <SDL.h>

#include "platform/host/Engine.h"
#include "platform/host/Window.h"
#include "platform/input/Input.h"

namespace coil {
namespace {

using Phase = PointerEvent::Phase;

// The signals that ask the game to end. A closed terminal hangs up, and Ctrl+\ quits: none of them should
// cost the player the quit save.
constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

std::atomic<bool> signalled = false;

// Never undone, so that a signal after the quit save only asks again for what is done. One that was ignored
// at launch, as nohup leaves a hang-up, stays ignored. Output into a closed pipe, as into head, fails as a
// write and does not end the game.
void HandleSignals() {
    struct sigaction handler = {};
    handler.sa_handler = [](int) { signalled = true; };
    handler.sa_flags = SA_RESTART;
    for (const int signal : kEndingSignals) {
        struct sigaction atLaunch = {};
        sigaction(signal, nullptr, &atLaunch);
        if (atLaunch.sa_handler != SIG_IGN) sigaction(signal, &handler, nullptr);
    }
    std::signal(SIGPIPE, SIG_IGN);
}

// By place on the keyboard, so that WASD works in every layout.
Key KeyAt(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_O: return Key::O;
        default: return Key::Other;
    }
}

}  // namespace

WindowEvents::WindowEvents(const Window& window) : window(window) {
    HandleSignals();
}

void WindowEvents::Deliver(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        DeliverInput(event);
        DeliverState(event, engine);
    }
}

bool WindowEvents::AskedToEnd() const {
    return closed || signalled;
}

void WindowEvents::DeliverInput(const SDL_Event& event) const {
    const auto mouse = [&](Phase phase, int x, int y) {
        Input::Send(PointerEvent{phase, window.ToScreen(Vec2(x, y) / window.Points())});
    };
    const auto finger = [&](Phase phase) {
        const auto id = static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32);
        Input::Send(PointerEvent{phase, window.ToScreen({event.tfinger.x, event.tfinger.y}), id});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return mouse(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, event.button.x,
                         event.button.y);
        case SDL_MOUSEMOTION: return mouse(Phase::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: return Input::Send(WheelEvent{event.wheel.preciseY});
        case SDL_FINGERDOWN: return finger(Phase::Down);
        case SDL_FINGERMOTION: return finger(Phase::Move);
        case SDL_FINGERUP: return finger(Phase::Up);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) return;
            return Input::Send(KeyEvent{KeyAt(event.key.keysym.scancode), event.key.state == SDL_PRESSED});
    }
}

void WindowEvents::DeliverState(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) closed = true;
    if (event.type == SDL_APP_WILLENTERBACKGROUND) SetPaused(engine, true);
    if (event.type == SDL_APP_DIDENTERFOREGROUND) SetPaused(engine, false);
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        // SDL would ask to quit only when the understudy's hidden window was closed too.
        case SDL_WINDOWEVENT_CLOSE: closed = true; return;
        case SDL_WINDOWEVENT_FOCUS_GAINED: return SetFocus(engine, true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocus(engine, false);
        case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(engine, true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return SetPaused(engine, false);
    }
}

void WindowEvents::SetFocus(Engine& engine, bool value) {
    if (std::exchange(focused, value) != value) engine.SetFocus(value);
}

void WindowEvents::SetPaused(Engine& engine, bool value) {
    if (std::exchange(paused, value) != value) engine.SetPaused(value);
}

}  // namespace coil
