#include "platform/host/Window.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/core/Error.h"

namespace coil {
namespace {

constexpr float kWidestAspect = 3.0f / 4;
constexpr float kNarrowestAspect = 9.0f / 21;
constexpr glm::ivec2 kSmallestWindow{90, 160};

// The drivers to try; null leaves the choice to SDL. On a Linux desktop that choice would fall back on a
// window that nobody can see.
const char* DriversFor(Display::Kind kind) {
    if (kind == Display::Kind::Offscreen) return "offscreen";
    if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
    if (std::string_view(SDL_GetPlatform()) != "Linux") return nullptr;
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

// Software GL takes and frees megabytes in every frame. Left to itself, the allocator may hand them back to
// the system each time, and then frames take twice as long for seconds on end.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 16 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, kMegabyte);
#endif
}

SDL_Window* Open(Display::Kind kind, glm::ivec2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags =
        kind == Display::Kind::Window ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow("Coil", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, flags | SDL_WINDOW_OPENGL);
    if (!window) throw Error("Cannot open a window: {}", SDL_GetError());
    return window;
}

}  // namespace

Viewport Viewport::Within(glm::ivec2 window) {
    const Vec2 whole = glm::max(window, 1);
    const glm::ivec2 size =
        glm::round(glm::min(whole, Vec2(whole.y * kWidestAspect, whole.x / kNarrowestAspect)));
    return {(window - size) / 2, size};
}

Window::Video::Video(Display::Kind kind) {
    KeepFreedMemory();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DriversFor(kind), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Error("There is no display to draw on: {}", SDL_GetError());
    }
    // Keys steer; they never open an input method.
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Display::Kind kind, Vec2 size)
    : video(kind),
      window(Open(kind, size), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) throw Error("OpenGL ES 3.0 is not available: {}", SDL_GetError());
    if (kind == Display::Kind::Offscreen) return;
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
    // A late frame is shown at once where the driver can, instead of waiting for a whole refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

bool Window::MakeCurrent() const {
    return SDL_GL_MakeCurrent(window.get(), context.get()) == 0;
}

void Window::EndContext() {
    context.reset();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Window::Swap() const {
    SDL_GL_SwapWindow(window.get());
}

Vec2 Window::Points() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 Window::ToScreen(Vec2 share) const {
    return Vec2(share.x, 1 - share.y) * Vec2(Pixels()) - Vec2(GameViewport().corner);
}

glm::ivec2 Window::Pixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

}  // namespace coil
