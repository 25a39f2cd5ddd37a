/*
 * Worker threads sleep on a condition variable until Post queues a job or the destructor stops
 * them. The mutex guards both the queue and the stop flag.
 */
#include "platform/sdl/WorkerPool.h"

#include "platform/portable/Threads.h"

#include <SDL.h>
#include <algorithm>

namespace platform {

WorkerPool::WorkerPool(int threads) {
    if constexpr (!Threads::AVAILABLE) {
        return;
    }
    for (int i = 0; i < std::max(threads, 1); ++i) {
        threads_.emplace_back([this] { Work(); });
    }
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so a worker about to sleep cannot miss the wake-up and leave join
        // waiting.
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void WorkerPool::Post(std::function<void()> job) {
    if constexpr (!Threads::AVAILABLE) {
        job();
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

int WorkerPool::Threads(int most) {
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound.
    return Threads::AVAILABLE ? std::clamp(int(std::thread::hardware_concurrency()), 1, most) : 1;
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) {
                break;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Run with the lock released, so other workers can take jobs and Post does not wait.
        job();
    }
    // Jobs call SDL, which keeps per-thread state (the last error) that it frees by itself
    // only on threads it started.
    SDL_TLSCleanup();
}

} // namespace platform
