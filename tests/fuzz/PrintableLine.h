#pragma once

#include <string_view>

namespace fuzz {

// Whether an error message is one line a terminal shows as it is: no control byte in it.
inline bool IsPrintableLine(std::string_view message) {
    for (const char c : message) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return false;
        }
    }
    return true;
}

} // namespace fuzz
