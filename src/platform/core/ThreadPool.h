#pragma once

#include <functional>
#include <memory>

#include "platform/core/Current.h"

namespace coil {

// A few worker threads for jobs that touch no game state. A job that throws just ends.
// Destroying the pool finishes the jobs that it holds.
class ThreadPool : public Current<ThreadPool> {
public:
    ThreadPool();
    ~ThreadPool();

    static void Run(std::function<void()> job);
    static void WaitUntilIdle();

private:
    struct Workers;
    std::unique_ptr<Workers> workers;
};

}  // namespace coil
