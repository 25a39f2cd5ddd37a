/*
 * Compares each log message with the last one that passed, and remembers only those that pass.
 */
#include "game/LogMessageFilter.h"

#include "core/Tools.h"

namespace tapquest {

bool LogMessageFilter::LogAnalyticsException(const std::string& condition,
                                             const std::string& stackTrace) {
    const float now = Tools::GetMs();
    if (condition == cached_condition_ && stackTrace == cached_stackTrace_ &&
        now - last_exception_ < REPEAT_WINDOW_MS) {
        // The stored time is left alone, so a steady repeat passes again after 3000 ms.
        return false;
    }
    cached_condition_ = condition;
    cached_stackTrace_ = stackTrace;
    last_exception_ = now;
    return true;
}

} // namespace tapquest
