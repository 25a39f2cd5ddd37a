/*
 * Passes the first failure under each key to the writer and counts the rest, until too many keys
 * close the log for good.
 */
#include "platform/FailureLog.h"

namespace platform {

bool FailureLog::Write(const std::string& key, std::string_view line) {
    if (full_ || written_.contains(key)) {
        ++silenced_;
        return false;
    }
    // With 256 keys kept, the 257th writes the closing line instead of its own.
    if (written_.size() == MAX_KEYS) {
        full_ = true;
        ++silenced_;
        write_("More than " + std::to_string(MAX_KEYS) +
               " different failures; later ones are not logged in this run");
        return false;
    }
    written_.insert(key);
    write_(line);
    return true;
}

} // namespace platform
