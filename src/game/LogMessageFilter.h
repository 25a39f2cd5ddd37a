#pragma once

#include <string>

namespace tapquest {

// Drops a log message that repeats the last one that passed within three seconds, so a fault
// that logs every frame counts once rather than sixty times a second. It keeps only the last
// message and its time; nothing is reported on from here.
class LogMessageFilter {
public:
    // How long an identical message counts as a repeat, in frame-clock milliseconds.
    static constexpr float REPEAT_WINDOW_MS = 3000.0f;

    // Called for every log message: false when it repeats the last message that passed (same
    // text and stack trace) within the window, otherwise true and it becomes the last message.
    bool LogAnalyticsException(const std::string& condition, const std::string& stackTrace);

private:
    std::string cached_condition_;
    std::string cached_stackTrace_;
    float last_exception_ = 0.0f;
};

} // namespace tapquest
