/*
 * Ties a log subscription to the lifetime of an object: a test creates one before the code it
 * watches, then looks through the gathered lines.
 */
#pragma once

#include "platform/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tapquest {

// Collects the log lines written while it lives, and keeps them off stderr.
class LogCapture {
public:
    LogCapture() {
        platform::Log::SetEchoToStderr(false);
        // The callback holds this object's address, so the subscription must end before the object
        // does.
        id_ = platform::Log::Subscribe([this](const std::string& line) { lines_.push_back(line); });
    }
    ~LogCapture() {
        platform::Log::Unsubscribe(id_);
        platform::Log::SetEchoToStderr(true);
    }
    // A copy would unsubscribe the same id a second time, while the callback still pointed at the
    // first object.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(const std::string& text) const {
        return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

private:
    int id_ = 0;
    std::vector<std::string> lines_;
};

} // namespace tapquest
