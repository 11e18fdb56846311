#include <atomic>
#include <csignal>
#include <thread>

#include <pthread.h>

#include "platform/host/FramePacer.h"

namespace coil {
namespace {

// Signals that come faster than the timer's slack would cut short a sleep for a span again and again, and
// each new start would add the slack, so that a frame never came and the game could not end. The handler
// stays, as a signal may still be on its way after the storm.
TEST(FramePacerTest, AFrameComesThroughAStormOfSignals) {
    struct sigaction handler = {};
    handler.sa_handler = [](int) {};
    sigaction(SIGUSR1, &handler, nullptr);
    std::atomic<bool> done = false;
    const pthread_t sleeper = pthread_self();
    std::thread storm([&] {
        while (!done) pthread_kill(sleeper, SIGUSR1);
    });

    FramePacer pacer;
    for (int frame = 0; frame < 3; ++frame) pacer.AwaitFrame(60);

    done = true;
    storm.join();
}

}  // namespace
}  // namespace coil
