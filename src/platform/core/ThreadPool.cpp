/*
 * Runs queued jobs on a fixed set of threads. Run adds a job at the back under the mutex; a worker
 * takes the front one and runs it unlocked.
 */
#include "platform/core/ThreadPool.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace coil {

struct ThreadPool::Workers {
    Workers() {
        for (std::jthread& thread : threads) {
            thread = std::jthread([this](std::stop_token stop) { Work(stop); });
        }
    }

    void Work(std::stop_token stop) {
        std::unique_lock lock(mutex);
        // After a stop request the wait returns at once with whether jobs remain, so the queue is
        // emptied before a thread ends.
        while (changed.wait(lock, stop, [this] { return !jobs.empty(); })) {
            const std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            try {
                job();
            } catch (const std::exception&) {
                // Nobody waits for a job's outcome.
            }
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::function<void()>> jobs;
    // Declared last so that it is destroyed first: the threads stop and join while the mutex and
    // queue they use still exist.
    std::array<std::jthread, kWorkers> threads;
};

ThreadPool::ThreadPool() : workers(std::make_unique<Workers>()) {}

ThreadPool::~ThreadPool() = default;

void ThreadPool::Run(std::function<void()> job) {
    Workers& workers = *Instance().workers;
    const std::scoped_lock lock(workers.mutex);
    workers.jobs.push_back(std::move(job));
    workers.changed.notify_all();
}

}  // namespace coil
