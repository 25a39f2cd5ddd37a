#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// A few threads that run small jobs in the order they were posted. Ending the pool drops the
// jobs not yet begun and waits only for those running, so a job kept small (a strip of a
// page, not the page) never holds up the exit. Where there are no threads, a job runs as it
// is posted.
class WorkerPool {
public:
    // Starts `threads` threads (at least one).
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Post(std::function<void()> job);

    // A thread count for decoding: the cores there are, at most `most`.
    static int Threads(int most);

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace platform
