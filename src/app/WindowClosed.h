#pragma once

#include <stdexcept>

namespace tapquest {

// The player closed the window while a scenario was playing in it: the run ends as when the
// player quits, not as a failed script.
class WindowClosed : public std::exception {
public:
    const char* what() const noexcept override { return "the window was closed"; }
};

} // namespace tapquest
