#pragma once

#include <memory>

#include "platform/host/Display.h"

struct SDL_Window;

namespace coil {

// The part of a window that shows the game, in pixels from its bottom left corner.
struct Viewport {
    // As much of the window as lies between 9:21 and 3:4, in its middle.
    static Viewport Within(glm::ivec2 window);

    glm::ivec2 corner;
    glm::ivec2 size;
};

// A window with an OpenGL ES 3.0 context. An offscreen one is never shown and needs no display.
class Window {
public:
    Window(Display::Kind kind, Vec2 size);

    // For the calling thread.
    bool MakeCurrent() const;
    // Ends the context, on the thread where it is current, and hands its memory back to the system.
    void EndContext();
    void Swap() const;
    Viewport GameViewport() const { return Viewport::Within(Pixels()); }
    // The window's size in the units of mouse events, which may be several pixels each.
    Vec2 Points() const;
    // From a share of the window's width and height, taken from its top left corner.
    Vec2 ToScreen(Vec2 share) const;

private:
    struct Video {
        explicit Video(Display::Kind kind);
        ~Video();
    };

    glm::ivec2 Pixels() const;

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace coil
