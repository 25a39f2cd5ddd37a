#pragma once

#include "platform/Log.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

namespace platform {

// Writes a failure to the log the first time it happens and stays silent on its repeats, so a
// fault that comes back every frame (a folder where a file should be, a component that throws
// on each update) costs one line rather than thousands. Failures are told apart by a key; the
// line may carry details that change between repeats, such as a count.
class FailureLog {
public:
    using Writer = void (*)(std::string_view line);

    // Writes with `write`: most repeated failures are faults in the code (a component or a
    // tween that throws), Log::Error; a failure outside it (a file that cannot be written)
    // takes Log::Warn.
    explicit FailureLog(Writer write = Log::Error) : write_(write) {}

    // Distinct failures remembered; past that one line says later ones go unlogged, so a run
    // that fails in endless new ways cannot flood the log or grow this set without bound.
    static constexpr std::size_t MAX_KEYS = 256;

    // Writes `line` unless a failure with `key` was written already; true when it wrote.
    bool Write(const std::string& key, std::string_view line);
    // Writes `line` unless the same line was written already.
    bool Write(const std::string& line) { return Write(line, line); }

    // Repeats that were not written.
    std::size_t Silenced() const { return silenced_; }

private:
    Writer write_;
    std::unordered_set<std::string> written_;
    std::size_t silenced_ = 0;
    bool full_ = false;
};

} // namespace platform
