// Fuzzes the stored-number text: any text parses to a number or to nothing, and a number once
// written reads back as the same text, so a save read and written again does not drift.
#include "core/StoredNumber.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using tapquest::StoredNumber;

// Written once, a number reads back to the same text; only "NaN" is written and not read.
void CheckWrittenText(double value) {
    const std::string text = StoredNumber::Format(value);
    const auto back = StoredNumber::TryParse(text);
    if (std::isnan(value)) {
        if (back) {
            std::abort();
        }
        return;
    }
    if (!back || StoredNumber::Format(*back) != text) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = StoredNumber::TryParse(text);
    const double parsed = StoredNumber::Parse(text);
    if (value ? parsed != *value && !(std::isnan(parsed) && std::isnan(*value)) : parsed != 0.0) {
        std::abort();
    }
    if (value) {
        CheckWrittenText(*value);
    }
    // Eight bytes are also taken as a double, to reach values no text above names.
    if (size == sizeof(double)) {
        double raw = 0.0;
        std::memcpy(&raw, data, sizeof raw);
        CheckWrittenText(raw);
    }
    return 0;
}
