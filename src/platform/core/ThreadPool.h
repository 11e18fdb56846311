#pragma once

#include <functional>
#include <memory>

#include "platform/core/Current.h"

namespace coil {

// A few worker threads for jobs that touch no game state. Jobs begin in the order in which they come, and
// one that throws just ends. Destroying the pool finishes the jobs that it holds.
class ThreadPool : public Current<ThreadPool> {
public:
    static constexpr int kWorkers = 2;

    ThreadPool();
    ~ThreadPool();

    static void Run(std::function<void()> job);

private:
    struct Workers;
    std::unique_ptr<Workers> workers;
};

}  // namespace coil
