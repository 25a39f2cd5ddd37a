/*
 * Writes and reads stored numbers without consulting the locale. Format checks its own output by
 * parsing it, so the two directions depend on each other: a change to what TryParse accepts can
 * change what Format writes. Reading strips spaces and one sign, handles infinity by name, and
 * lets NormalizeNumber vet the rest before the conversion.
 */
#include "core/StoredNumber.h"

#include "platform/portable/FloatChars.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace tapquest {

namespace {

constexpr int kStoredDigits = 15;
// Enough digits for any double to survive the trip; used only where 15 digits would round a
// value past the largest double, a text that would read back as 0.
constexpr int kRoundTripDigits = 17;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// `word` must already be in lower case, since only `text` is folded, and only its ASCII letters.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != word[i]) {
            return false;
        }
    }
    return true;
}

std::string FormatWithDigits(double value, int digits) {
    std::array<char, 64> buffer{};
    const auto result = platform::FloatChars::ToChars(buffer.data(), buffer.data() + buffer.size(),
                                                      value, std::chars_format::general, digits);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text) {
        // The exponent is written with a capital E, as in "1E+20". Reading accepts either case.
        if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

// Digits with at most one decimal separator and an optional exponent, nothing else: the only
// shapes the game has ever written. Fills `ascii` with the text using a decimal point.
bool NormalizeNumber(std::string_view text, std::string& ascii) {
    std::size_t i = 0;
    // Digits may stand on either side of the separator, so "5." and ".5" pass while "." alone does
    // not.
    bool mantissaDigit = false;
    while (i < text.size() && IsDigit(text[i])) {
        mantissaDigit = true;
        ascii += text[i++];
    }
    // A comma is a decimal separator here and not a grouping mark: "1,5" becomes "1.5", and
    // "1,234.5" is refused because a second separator is left over.
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ascii += '.';
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            mantissaDigit = true;
            ascii += text[i++];
        }
    }
    if (!mantissaDigit) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ascii += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ascii += text[i++];
        }
        bool exponentDigit = false;
        while (i < text.size() && IsDigit(text[i])) {
            exponentDigit = true;
            ascii += text[i++];
        }
        // An exponent mark needs at least one digit after it, so "1e" and "1e+" are refused.
        if (!exponentDigit) {
            return false;
        }
    }
    // Leftover characters make the whole text invalid; no leading part is accepted as the number.
    return i == text.size();
}

} // namespace

std::string StoredNumber::Format(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    std::string text = FormatWithDigits(value, kStoredDigits);
    // The largest double, 1.7976931348623157E+308, rounds up to 1.79769313486232E+308 at 15
    // digits, which is out of range and parses as 0. A real zero is excluded, as it rightly reads
    // back as 0.
    if (Parse(text) == 0.0 && value != 0.0) {
        text = FormatWithDigits(value, kRoundTripDigits);
    }
    return text;
}

double StoredNumber::Parse(std::string_view text) {
    return TryParse(text).value_or(0.0);
}

std::optional<double> StoredNumber::TryParse(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    // The sign is taken off here because NormalizeNumber accepts none. Just one is removed, so
    // "--5" fails, as does "- 5" with its inner space.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (EqualsIgnoringCase(text, "infinity") || text == "\u221E") {
        return negative ? -INFINITY : INFINITY;
    }
    std::string ascii;
    if (!NormalizeNumber(text, ascii)) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto result = platform::FloatChars::FromChars(ascii.data(), ascii.data() + ascii.size(),
                                                        value, std::chars_format::general);
    // Catches what the shape check cannot see, such as "1e400", which is well formed but beyond
    // the double range.
    if (result.ec != std::errc() || result.ptr != ascii.data() + ascii.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace tapquest
