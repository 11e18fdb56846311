#pragma once

#include <thread>

#include "platform/host/Window.h"

namespace coil {

// Software GL takes four frames' time to compile a shader, and a first launch needs more than a dozen.
// This draws with them all on a thread and in a context of its own, which leaves them in the driver's
// cache on disk. The game then only has to load them from there. It never waits for any.
class Understudy {
public:
    // The game's context is current again afterward.
    explicit Understudy(const Window& stage);

private:
    Window backstage{Display::Kind::Offscreen, {1, 1}};
    std::jthread thread;
};

}  // namespace coil
