#pragma once

#include "platform/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

// Collects the log lines written while it lives, and keeps them off stderr.
class LogCapture {
public:
    LogCapture()
        : id_(platform::Log::Subscribe([this](const std::string& l) { lines.push_back(l); })) {
        platform::Log::SetEchoToStderr(false);
    }
    ~LogCapture() {
        platform::Log::Unsubscribe(id_);
        platform::Log::SetEchoToStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether some captured line holds `text`.
    bool Contains(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

    std::vector<std::string> lines;

private:
    int id_;
};

} // namespace testsupport
