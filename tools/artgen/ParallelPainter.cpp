/*
 * Worker threads take job indexes from a shared atomic counter and store each result in the slot
 * of that index, which keeps the order without sorting.
 */
#include "ParallelPainter.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace artgen {

std::vector<Artwork> ParallelPainter::Run(const std::vector<Job>& jobs) {
    std::vector<std::optional<Artwork>> results(jobs.size());
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto worker = [&]() {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                results[i] = jobs[i]();
            } catch (...) {
                // Several workers can fail at once; only the first exception is kept, and the
                // remaining jobs still run.
                const std::lock_guard lock(failureMutex);
                if (!failure) {
                    failure = std::current_exception();
                }
            }
        }
    };
    // hardware_concurrency may return 0, which the clamp raises to one thread.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < count; ++t) {
        threads.emplace_back(worker);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    std::vector<Artwork> art;
    art.reserve(results.size());
    for (std::optional<Artwork>& result : results) {
        // Without a failure every slot has been filled, so the dereference is valid.
        art.push_back(std::move(*result));
    }
    return art;
}

} // namespace artgen
