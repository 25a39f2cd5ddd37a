#pragma once

#include "platform/portable/Coroutine.h"

#include <exception>
#include <utility>

namespace platform {

// A routine that resumes on later frames, written as a C++20 coroutine:
//
//     Routine FadeOut() {
//         co_await WaitSeconds{0.7};
//         ...
//     }
//
// Started with Component::StartRoutine, it runs at once up to its first co_await and is then
// resumed by the scene after the frame's updates. It ends with its owner component.
// Routines never nest: a routine waits only on NextFrame and WaitSeconds.
class Routine {
public:
    struct promise_type {
        // Engine seconds at which to resume; negative means "next frame".
        double resumeAt = -1.0;
        // Seconds asked for by the last WaitSeconds, counted from the frame it was asked in.
        double pendingWait = -1.0;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(coroutine::coroutine_handle<promise_type>::from_promise(*this));
        }
        coroutine::suspend_always initial_suspend() noexcept { return {}; }
        coroutine::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coroutine::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Done() const { return !handle_ || handle_.done(); }
    // Resumes the routine if it is due at engine time `now`. Errors thrown inside the routine
    // end it and are rethrown here.
    void ResumeIfDue(double now) {
        if (Done() || handle_.promise().resumeAt > now) {
            return;
        }
        promise_type& promise = handle_.promise();
        promise.resumeAt = -1.0;
        handle_.resume();
        if (promise.pendingWait >= 0.0) {
            promise.resumeAt = now + promise.pendingWait;
            promise.pendingWait = -1.0;
        }
        if (promise.error) {
            std::rethrow_exception(std::exchange(promise.error, nullptr));
        }
    }
    Handle GetHandle() const { return handle_; }

private:
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
};

// Suspends the routine until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle) const noexcept {}
    void await_resume() const noexcept {}
};

// Suspends the routine for `seconds` of engine time (frame time: it stands still while the
// game is paused).
struct WaitSeconds {
    double seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept {
        handle.promise().pendingWait = seconds;
    }
    void await_resume() const noexcept {}
};

} // namespace platform
