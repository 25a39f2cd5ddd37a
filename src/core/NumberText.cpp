/*
 * Turns numbers into display text along two routes. Large amounts go through Decimal, which holds
 * 15 decimal digits and a point position, so rounding and carrying happen on characters and not on
 * binary fractions. The short and general forms leave rounding to snprintf and then swap the point
 * for the language's separator. Amounts below 100 000 and countdowns are truncated to int first,
 * so they never round up.
 */
#include "core/NumberText.h"

#include "core/Vocab.h"
#include "platform/portable/FloatChars.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

namespace tapquest {

namespace {

// Amounts are rounded for display as their 15-digit decimal form, not their binary value, so
// 100 005 shows as 100.01k.
constexpr int kDisplayDigits = 15;

// A positive number as decimal digits: the value is 0.d1 d2 d3 ... × 10^point.
struct Decimal {
    std::array<char, kDisplayDigits + 1> digits{};
    int count = 0;
    // Zero or negative for values below 0.1: 0.05 is 0.5 × 10^-1, so its point is -1.
    int point = 0;

    // Prints the value in scientific form and takes the text apart: 100.005 gives
    // "1.00005000000000e+02", hence the digits 100005000000000 and point 3. The value must be
    // finite and not negative, because a sign or letters would be stored as digits.
    static Decimal Of(double value) {
        std::array<char, 40> buffer{};
        const auto result =
            platform::FloatChars::ToChars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::scientific, kDisplayDigits - 1);
        Decimal d;
        const char* c = buffer.data();
        for (; c != result.ptr && *c != 'e'; ++c) {
            if (*c != '.') {
                d.digits[d.count++] = *c;
            }
        }
        int exponent = 0;
        ++c;
        // std::from_chars accepts a minus sign but no plus, so the plus has to be skipped or the
        // exponent would stay 0.
        if (*c == '+') {
            ++c;
        }
        std::from_chars(c, result.ptr, exponent);
        // Scientific form has one digit before the separator, this form has none, so the point
        // lies one further.
        d.point = exponent + 1;
        return d;
    }

    // Keeps the first `keep` digits, rounding half away from zero on the next one.
    void RoundTo(int keep) {
        if (keep >= count) {
            return;
        }
        // A negative `keep` means the first digit lies beyond the rounding place, so the value can
        // only round down to zero.
        const bool up = keep >= 0 && digits[keep] >= '5';
        count = keep > 0 ? keep : 0;
        if (up) {
            int i = count - 1;
            // A carry runs left through the nines. Those passed over are cut off by the smaller
            // count, and Digit reads them as '0' from then on.
            while (i >= 0 && digits[i] == '9') {
                --i;
            }
            if (i >= 0) {
                ++digits[i];
                count = i + 1;
            } else {
                // Nothing but nines, or no digit kept: the carry becomes a new leading 1 one place
                // higher. 999.999 kept to 5 digits turns into 1 with point 4, which reads 1000.
                digits[0] = '1';
                count = 1;
                ++point;
            }
        }
        if (count == 0) {
            digits[0] = '0';
            count = 1;
            point = 1;
        }
    }

    // Positions outside the kept digits read as '0', which supplies both the zeros after a
    // shortened number and those between the separator and a small fraction.
    char Digit(int index) const { return index >= 0 && index < count ? digits[index] : '0'; }
};

// Up to two decimals after `first`, trailing zeros dropped.
std::string Fraction(const Decimal& d, int first) {
    std::string fraction;
    fraction += d.Digit(first);
    fraction += d.Digit(first + 1);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    return fraction;
}

// "{0:0.##}": at most two decimals, trailing zeros and a bare separator dropped.
std::string FormatTwoDecimals(double value, char separator) {
    Decimal d = Decimal::Of(value);
    // `point` digits stand before the separator, so two more are kept: 100.005 has point 3, keeps
    // 5 digits and becomes 100.01.
    d.RoundTo(d.point + 2);
    std::string text;
    for (int i = 0; i < d.point; ++i) {
        text += d.Digit(i);
    }
    if (text.empty()) {
        text += '0';
    }
    const std::string fraction = Fraction(d, d.point);
    if (!fraction.empty()) {
        text += separator;
        text += fraction;
    }
    return text;
}

// "{0:0.##e00}": a mantissa of three significant digits at most, "e", a minus sign only for
// a negative exponent, and at least two exponent digits.
std::string FormatExponent(double value, char separator) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "\u221E" : "-\u221E";
    }
    Decimal d = Decimal::Of(std::fabs(value));
    d.RoundTo(3);
    // Read after rounding, which may have moved the point: 9.996e12 rounds to 1 with point 14 and
    // shows as "1e13".
    const int exponent = value == 0.0 ? 0 : d.point - 1;
    const std::string fraction = Fraction(d, 1);
    std::string text = value < 0 ? "-" : "";
    text += d.Digit(0);
    if (!fraction.empty()) {
        text += separator;
        text += fraction;
    }
    text += exponent < 0 ? "e-" : "e";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) {
        text += '0';
    }
    text += std::to_string(magnitude);
    return text;
}

// "{0:00}": at least two digits, the sign in front of them.
std::string TwoDigits(int value) {
    // Widened before taking the magnitude, since that of INT_MIN does not fit an int.
    const long long magnitude = std::llabs(static_cast<long long>(value));
    std::string text = value < 0 ? "-" : "";
    if (magnitude < 10) {
        text += '0';
    }
    text += std::to_string(magnitude);
    return text;
}

} // namespace

std::string NumberText::NumberToString(double number) {
    // Negative amounts of any size also end here and are written in full, within the int range.
    // NaN fails each comparison and reaches FormatExponent, which names it.
    if (number < 1e5) {
        return std::to_string(TruncateToInt(number));
    }
    const char separator = Vocab::DecimalSeparator();
    if (number < 1e6) {
        return FormatTwoDecimals(number / 1e3, separator) + "k";
    }
    if (number < 1e9) {
        return FormatTwoDecimals(number / 1e6, separator) + "m";
    }
    if (number < 1e12) {
        return FormatTwoDecimals(number / 1e9, separator) + "b";
    }
    return FormatExponent(number, separator);
}

std::string NumberText::FloatToShortString(float value) {
    char text[32];
    // Seven digits hide the binary tail of a float: 0.1f, about 0.100000001 as a double, prints as
    // 0.1.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    std::string result(text);
    std::replace(result.begin(), result.end(), '.', Vocab::DecimalSeparator());
    return result;
}

std::string NumberText::GeneralNumberString(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15G", value);
    std::string result(text);
    std::replace(result.begin(), result.end(), '.', Vocab::DecimalSeparator());
    return result;
}

std::string NumberText::GetTimeString(float seconds) {
    const int n = TruncateToInt(seconds);
    if (n >= 3600) {
        // Hours are not reduced by days, while minutes are taken modulo 60: 3725 seconds give 1,
        // 62 % 60 = 2 and 5, so "01:02:05".
        return TwoDigits(n / 3600) + ":" + TwoDigits(n / 60 % 60) + ":" + TwoDigits(n % 60);
    }
    return TwoDigits(n / 60 % 60) + ":" + TwoDigits(n - 60 * (n / 60));
}

int NumberText::TruncateToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // The range is tested before the cast, because converting an out-of-range double to int is
    // undefined behaviour.
    if (value >= 2147483647.0) {
        return INT_MAX;
    }
    if (value <= -2147483648.0) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

} // namespace tapquest
