#include "platform/portable/FloatChars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

namespace {

std::to_chars_result Copy(char* first, char* last, const std::string& text) {
    if (text.size() > std::size_t(last - first)) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// "inf", "-inf", "nan" and "-nan", as std::to_chars writes them; empty for finite values.
std::string SpecialText(double value) {
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    return {};
}

// The fewest significant digits that read back as `value` through `readBack`, with the
// decimal exponent of the first: printf's %e rounds correctly, so the first length that reads
// back is the shortest, and it is the closest text of that length.
template <typename Float, typename ReadBack>
void ShortestDigits(Float value, int mostDigits, ReadBack readBack, std::string& digits,
                    int& exponent) {
    char text[64];
    for (int count = 1;; ++count) {
        std::snprintf(text, sizeof text, "%.*e", count - 1, double(value));
        if (count == mostDigits || readBack(text) == value) {
            break;
        }
    }
    digits.clear();
    const char* c = text;
    for (; *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9') {
            digits += *c;
        }
    }
    exponent = std::atoi(c + 1);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
}

// The digits of `value` as fixed or as scientific notation, whichever is shorter (fixed on a
// tie). A whole number in fixed notation shows its exact digits, as std::to_chars does, not
// the shortest ones padded with zeros: the length is the same.
std::string ShortestText(double value, const std::string& digits, int exponent) {
    std::string fixed;
    const int count = int(digits.size());
    if (exponent < 0) {
        fixed = "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    } else if (count <= exponent + 1) {
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(value));
        fixed = whole;
    } else {
        fixed = digits.substr(0, std::size_t(exponent + 1)) + "." +
                digits.substr(std::size_t(exponent + 1));
    }
    std::string scientific = digits.substr(0, 1);
    if (count > 1) {
        scientific += "." + digits.substr(1);
    }
    char power[16];
    std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += power;
    const std::string sign = std::signbit(value) ? "-" : "";
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

template <typename Float, typename ReadBack>
std::to_chars_result Shortest(char* first, char* last, Float value, int mostDigits,
                              ReadBack readBack) {
    std::string text = SpecialText(double(value));
    if (text.empty() && value == 0) {
        text = std::signbit(value) ? "-0" : "0";
    } else if (text.empty()) {
        std::string digits;
        int exponent = 0;
        ShortestDigits(std::fabs(value), mostDigits, readBack, digits, exponent);
        text = ShortestText(double(value), digits, exponent);
    }
    return Copy(first, last, text);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether [c, last) starts with `word`, in any case.
bool StartsWithWord(const char* c, const char* last, const char* word) {
    const std::size_t size = std::strlen(word);
    if (std::size_t(last - c) < size) {
        return false;
    }
    for (std::size_t i = 0; i < size; ++i) {
        if ((c[i] | 0x20) != word[i]) {
            return false;
        }
    }
    return true;
}

// The end of the longest number std::from_chars takes from [first, last), or `first` when
// there is none: an optional minus, then "inf", "infinity", "nan", or decimal digits with an
// optional point and, unless `format` is fixed, an exponent (required when scientific).
const char* NumberEnd(const char* first, const char* last, std::chars_format format) {
    const char* c = first;
    if (c != last && *c == '-') {
        ++c;
    }
    if (StartsWithWord(c, last, "infinity")) {
        return c + 8;
    }
    if (StartsWithWord(c, last, "inf")) {
        return c + 3;
    }
    if (StartsWithWord(c, last, "nan")) {
        // "nan(chars)" is one word when the parenthesis closes.
        const char* end = c + 3;
        if (end != last && *end == '(') {
            const char* close = end + 1;
            while (close != last && (IsDigit(*close) || *close == '_' ||
                                     ((*close | 0x20) >= 'a' && (*close | 0x20) <= 'z'))) {
                ++close;
            }
            if (close != last && *close == ')') {
                return close + 1;
            }
        }
        return end;
    }
    bool digit = false;
    for (; c != last && IsDigit(*c); ++c) {
        digit = true;
    }
    if (c != last && *c == '.') {
        for (++c; c != last && IsDigit(*c); ++c) {
            digit = true;
        }
    }
    if (!digit) {
        return first;
    }
    if (format == std::chars_format::fixed) {
        return c;
    }
    const char* power = c;
    if (power != last && (*power == 'e' || *power == 'E')) {
        ++power;
        if (power != last && (*power == '+' || *power == '-')) {
            ++power;
        }
        if (power != last && IsDigit(*power)) {
            while (power != last && IsDigit(*power)) {
                ++power;
            }
            return power;
        }
    }
    return format == std::chars_format::scientific ? first : c;
}

} // namespace

std::to_chars_result FloatChars::PrintfShortest(char* first, char* last, double value) {
    return Shortest(first, last, value, 17,
                    [](const char* text) { return std::strtod(text, nullptr); });
}

std::to_chars_result FloatChars::PrintfShortest(char* first, char* last, float value) {
    return Shortest(first, last, value, 9,
                    [](const char* text) { return std::strtof(text, nullptr); });
}

std::to_chars_result FloatChars::PrintfFormat(char* first, char* last, double value,
                                              std::chars_format format, int precision) {
    std::string text = SpecialText(value);
    if (text.empty()) {
        const char* pattern = format == std::chars_format::fixed        ? "%.*f"
                              : format == std::chars_format::scientific ? "%.*e"
                                                                        : "%.*g";
        const int size = std::snprintf(nullptr, 0, pattern, precision, value);
        text.resize(std::size_t(size) + 1);
        std::snprintf(text.data(), text.size(), pattern, precision, value);
        text.pop_back();
    }
    return Copy(first, last, text);
}

std::from_chars_result FloatChars::StrtodParse(const char* first, const char* last, double& value,
                                               std::chars_format format) {
    const char* end = NumberEnd(first, last, format);
    if (end == first) {
        return {first, std::errc::invalid_argument};
    }
    const std::string number(first, end);
    errno = 0;
    const double parsed = std::strtod(number.c_str(), nullptr);
    if (errno == ERANGE && (parsed == 0 || std::isinf(parsed))) {
        return {end, std::errc::result_out_of_range};
    }
    value = parsed;
    return {end, std::errc()};
}

} // namespace platform
