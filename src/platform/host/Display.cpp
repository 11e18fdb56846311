/*
 * Draws a game into one GL context and, in Play, drives it in real time. A frame there waits for
 * its due time, delivers events, runs the engine, draws, presents the picture and swaps. Draw
 * paints each camera's world in turn and then the interface on top; Capture and Screenshot build
 * on it and read the picture back.
 */
#include "platform/host/Display.h"

#include <ranges>

#include <SDL_image.h>

#include "platform/core/Error.h"
#include "platform/host/Engine.h"
#include "platform/host/FramePacer.h"
#include "platform/host/Understudy.h"
#include "platform/host/Window.h"
#include "platform/host/WindowEvents.h"
#include "platform/render/draw/ScenePainter.h"
#include "platform/render/gl/Picture.h"
#include "platform/ui/CanvasPainter.h"

namespace coil {
namespace {

constexpr Color kBars = Color::Hex(0x1d2b53);
// How often a paused game looks for events.
constexpr int kPausedRate = 20;

std::unique_ptr<Understudy> UnderstudyFor(const Window& window) {
    return gl::IsSoftware() ? std::make_unique<Understudy>(window) : nullptr;
}

}  // namespace

struct Display::Parts {
    Parts(Kind kind, Vec2 size)
        : window(kind, size), understudy(kind == Kind::Window ? UnderstudyFor(window) : nullptr) {
        // From here on, so that a signal during loading ends the game cleanly too.
        if (kind == Kind::Window) events.emplace(window);
    }
    // Runs before the members are destroyed. The window, declared first, goes last, so the picture
    // and painters go while their context exists and is current.
    ~Parts() { window.MakeCurrent(); }

    void FitScreen() const { Screen::Instance().Resize(window.GameViewport().size, Screen::SafeInsets()); }
    void SortCameras();

    Window window;
    std::optional<WindowEvents> events;
    std::unique_ptr<Understudy> understudy;
    gl::Picture picture;
    ScenePainter scene;
    CanvasPainter canvas;
    std::vector<const Camera*> cameras;
};

void Display::Parts::SortCameras() {
    cameras.clear();
    for (const Camera* camera : Roster<Camera>::Members()) {
        // Goes in after cameras of equal order, which therefore keep the roster's order.
        cameras.insert(std::ranges::upper_bound(cameras, camera->order, {}, &Camera::order), camera);
    }
    // A sky would hide all that was drawn before it.
    const auto lastSky = std::find_if(cameras.rbegin(), cameras.rend(), std::mem_fn(&Camera::hasSky));
    // A reverse iterator's base is one place past its item, hence the 1. With cameras A, B and C,
    // of which B has a sky, A is dropped and B and C are drawn.
    if (lastSky != cameras.rend()) cameras.erase(cameras.begin(), lastSky.base() - 1);
}

Display::Display(Kind kind, Vec2 size) : parts(std::make_unique<Parts>(kind, size)) {}

Display::~Display() = default;

void Display::Play(Engine& engine) {
    WindowEvents& events = parts->events ? *parts->events : parts->events.emplace(parts->window);
    FramePacer pacer;
    while (!events.AskedToEnd()) {
        const float seconds = pacer.AwaitFrame(events.IsPaused() ? kPausedRate : Time::TargetFrameRate());
        events.Deliver(engine);
        // The time that passed is dropped, so a paused game's clocks stand still.
        if (events.IsPaused()) continue;
        parts->FitScreen();
        engine.RunFrame(seconds);
        Draw();
        parts->picture.Present(parts->window.GameViewport().corner, kBars);
        parts->window.Swap();
        // The first frame is already on show, so the wait for compiling falls after it.
        if (Time::Frame() == 1) WarmUp();
    }
    engine.Quit();
}

void Display::WarmUp() {
    parts->window.MakeCurrent();
    if (!parts->understudy) parts->understudy = UnderstudyFor(parts->window);
    parts->picture.BeginWorld(Screen::Size(), kBars);
    parts->canvas.Rehearse();
    // From the far end, so as not to compile the very shader that the understudy is busy with.
    const auto rehearsals = ScenePainter::UsualRehearsals();
    for (const auto& rehearse : std::views::reverse(rehearsals)) rehearse(parts->scene);
    // Takes the rehearsals' draw calls out of the count, so that the next Draw returns only its
    // own.
    gl::TakeDrawCalls();
}

int Display::Draw() {
    parts->window.MakeCurrent();
    parts->FitScreen();
    parts->SortCameras();
    parts->picture.BeginWorld(Screen::Size(), kBars);
    for (const Camera* camera : parts->cameras) {
        parts->scene.Draw(*camera);
        parts->canvas.DrawWorld(camera->ViewProjection(), *camera);
    }
    parts->picture.BeginInterface();
    parts->canvas.DrawScreen();
    // Nothing else would make an offscreen frame finish, or keep frames from piling up.
    if (!parts->events) glFinish();
    return gl::TakeDrawCalls();
}

Display::Pixels Display::Capture() {
    Draw();
    return {parts->picture.Size(), parts->picture.Read()};
}

void Display::Screenshot(const std::filesystem::path& file) {
    const Pixels pixels = Capture();
    // Screen rows run from the bottom up and PNG rows from the top down, so the rows are turned
    // over. The surface below borrows these pixels instead of copying them, so the vector must
    // outlive it.
    std::vector<Color32> fromTop;
    for (int y = pixels.size.y - 1; y >= 0; --y) {
        for (int x = 0; x < pixels.size.x; ++x) fromTop.push_back(pixels.At({x, y}));
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(fromTop.data(), pixels.size.x, pixels.size.y, 32,
                                           pixels.size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // If the folder cannot be made, saving says so.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw Error("Cannot save {}: {}", file.string(), SDL_GetError());
    }
}

}  // namespace coil
