/*
 * Formats amounts and durations for display, supplies time and random numbers, and converts
 * doubles to ints within the int range. NumberToString picks a form by size, and its fractional
 * and exponent forms share Decimal, which rounds decimal digits. Time and randomness come from
 * GameSession::Current(), so those calls need a current session; GetTotalSeconds also keeps its
 * last result in that session's WallClockCache.
 */
#include "player/Tools.h"

#include "game/GameSession.h"
#include "platform/WallClock.h"
#include "player/Vocab.h"

#include <array>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <random>
#include <stdexcept>

namespace tapquest {

namespace {

// 2 July 1970 00:00 is 181 days after 1 January 1970 00:00.
constexpr double kEpochSinceUnixEpoch = 181.0 * 86400.0;
// Amounts are rounded for display as their 15-digit decimal form, not their binary value, so
// 100 005 shows as 100.01k.
constexpr int kDisplayDigits = 15;

// A positive number as decimal digits: the value is 0.digits × 10^point.
struct Decimal {
    // For 1234.5, Of gives 123450000000000 with point 4; digits at an index below point stand
    // before the separator.
    std::string digits;
    int point = 0;

    static Decimal Of(double value) {
        std::array<char, 40> buffer{};
        // The precision counts digits after the dot, and scientific form puts one before it, hence
        // the minus one.
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::scientific, kDisplayDigits - 1);
        const std::string_view text(buffer.data(), result.ptr);
        Decimal d;
        const std::size_t e = text.find('e');
        for (std::size_t i = 0; i < e; ++i) {
            if (text[i] != '.') {
                d.digits += text[i];
            }
        }
        int exponent = 0;
        const char* start = text.data() + e + 1;
        // std::from_chars accepts a minus sign but not a plus, and would leave the exponent at 0.
        if (*start == '+') {
            ++start;
        }
        std::from_chars(start, text.data() + text.size(), exponent);
        // Scientific form has one digit before the dot and 0.digits has none, so the power rises
        // by one.
        d.point = exponent + 1;
        return d;
    }

    // Keeps the first `count` digits, rounding half away from zero on the next one.
    void RoundTo(int count) {
        // The value lies too far below the last kept place to round up to it: 0.0001 has point -3,
        // so two decimals ask for -1 digits and the result is 0.
        if (count < 0) {
            digits = "0";
            point = 1;
            return;
        }
        if (count >= static_cast<int>(digits.size())) {
            return;
        }
        const bool up = digits[count] >= '5';
        digits.resize(count);
        if (up) {
            // Carries through trailing nines. When all are nines a new leading 1 moves the point:
            // 99.999 kept to four digits becomes 10000 with point 3, which is 100. A count of 0
            // takes the same path, so 0.005 becomes 0.01.
            int i = count - 1;
            while (i >= 0 && digits[i] == '9') {
                digits[i--] = '0';
            }
            if (i >= 0) {
                ++digits[i];
            } else {
                digits.insert(digits.begin(), '1');
                ++point;
            }
        }
        if (digits.empty()) {
            digits = "0";
            point = 1;
        }
    }

    // Places outside the kept digits read as zero on either side. For 0.05 the point is -1, so
    // index -1 supplies the 0 and index 0 the 5.
    std::string Digit(int index) const {
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits.substr(index, 1)
                                                                     : "0";
    }
};

// "{0:0.##}": at most two decimals, trailing zeros and a bare separator dropped.
std::string FormatTwoDecimals(double value, char separator) {
    Decimal d = Decimal::Of(value);
    // Keeps all whole digits and two more. For 100.005 the point is 3, so five digits stay and the
    // sixth, a 5, rounds them up to 10001, shown as 100.01.
    d.RoundTo(d.point + 2);
    std::string whole;
    for (int i = 0; i < d.point; ++i) {
        whole += d.Digit(i);
    }
    if (whole.empty()) {
        whole = "0";
    }
    std::string fraction = d.Digit(d.point) + d.Digit(d.point + 1);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    return fraction.empty() ? whole : whole + separator + fraction;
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
    std::string sign = value < 0 ? "-" : "";
    Decimal d = Decimal::Of(std::fabs(value));
    d.RoundTo(3);
    // Read after the rounding, which may have moved the point: 9.999e12 rounds to 1000 with point
    // 14 and shows as 1e13.
    const int exponent = value == 0.0 ? 0 : d.point - 1;
    std::string fraction = d.Digit(1) + d.Digit(2);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    std::string mantissa = d.Digit(0);
    if (!fraction.empty()) {
        mantissa += separator + fraction;
    }
    const int magnitude = std::abs(exponent);
    std::string exponentDigits = std::to_string(magnitude);
    if (magnitude < 10) {
        exponentDigits.insert(exponentDigits.begin(), '0');
    }
    return sign + mantissa + "e" + (exponent < 0 ? "-" : "") + exponentDigits;
}

// "{0:00}": at least two digits, the sign in front of them.
std::string TwoDigits(int value) {
    // Widened first because the magnitude of INT_MIN does not fit an int.
    const long long magnitude = std::llabs(static_cast<long long>(value));
    std::string text = std::to_string(magnitude);
    if (magnitude < 10) {
        text.insert(text.begin(), '0');
    }
    return value < 0 ? "-" + text : text;
}

char DecimalSeparator() {
    return Vocab::Lang() == Vocab::RUSSIAN ? ',' : '.';
}

} // namespace

std::string Tools::NumberToString(double number) {
    // Negative numbers take this branch too, as truncated ints. A NaN fails each comparison down
    // the chain and ends in FormatExponent.
    if (number < 1e5) {
        return std::to_string(TruncateToInt(number));
    }
    const char separator = DecimalSeparator();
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

std::string Tools::GetTimeString(float seconds) {
    // Works on whole seconds: 3725 gives 01:02:05 and 125 gives 02:05. Hours are counted modulo
    // 24.
    const int n = TruncateToInt(seconds);
    if (n >= 3600) {
        return TwoDigits(n / 3600 % 24) + ":" + TwoDigits(n / 60 % 60) + ":" + TwoDigits(n % 60);
    }
    return TwoDigits(n / 60 % 60) + ":" + TwoDigits(n - 60 * (n / 60));
}

std::string Tools::GetString(const std::string& key) {
    return Vocab::GetString(key);
}

double Tools::GetTotalSeconds() {
    GameSession& session = GameSession::Current();
    WallClockCache& cache = session.Get<WallClockCache>();
    const float ms = GetMs();
    // A total of 0 marks a cache not yet filled. Otherwise the same result is returned until more
    // than 1000 ms of frame time have passed since the last clock reading.
    if (cache.secondsTotal != 0.0 && ms - cache.cacheTs <= 1000.0) {
        return cache.secondsTotal;
    }
    cache.cacheTs = ms;
    const double now = session.Clock().Now();
    cache.secondsTotal = now + static_cast<double>(platform::WallClock::LocalOffsetSeconds(now)) -
                         kEpochSinceUnixEpoch;
    return cache.secondsTotal;
}

int Tools::GetDayN() {
    using namespace std::chrono;
    const double now = GameSession::Current().Clock().Now();
    const double local = now + static_cast<double>(platform::WallClock::LocalOffsetSeconds(now));
    // Flooring, unlike a cast, keeps a time before 1970 on its own day instead of moving it toward
    // the epoch.
    const sys_days day =
        floor<days>(sys_seconds(seconds(static_cast<long long>(std::floor(local)))));
    const year_month_day date(day);
    // Counted from 1, so 1 January is day 1 and 1 February is day 32.
    return (day - sys_days(date.year() / January / 1)).count() + 1;
}

float Tools::GetMs() {
    return static_cast<float>(GameSession::Current().Frames().Time()) * 1000.0f;
}

float Tools::GetDt() {
    // Measured in sixtieths of a second: a frame of 1/60 s gives about 1, one of 1/30 s about 2.
    return static_cast<float>(GameSession::Current().Frames().DeltaTime()) * 60.0f;
}

float Tools::GetRandom() {
    // Gives 100 possible results, 0.00 to 0.99, so 1 is not reached; the float overload of
    // GetRandom inherits these steps.
    std::uniform_int_distribution<int> hundredths(0, 99);
    return static_cast<float>(hundredths(GameSession::Current().Random())) / 100.0f;
}

int Tools::GetRandom(int min, int max) {
    if (max < min) {
        throw std::invalid_argument("GetRandom: max " + std::to_string(max) + " is below min " +
                                    std::to_string(min));
    }
    // Handled before the distribution, whose upper bound max - 1 would otherwise fall below min.
    // The upper bound is exclusive: GetRandom(1, 4) gives 1, 2 or 3.
    if (max == min) {
        return min;
    }
    std::uniform_int_distribution<int> range(min, max - 1);
    return range(GameSession::Current().Random());
}

float Tools::GetRandom(float min, float max) {
    return (max - min) * GetRandom() + min;
}

bool Tools::RectContainsPoint(const platform::Rect& rect, float x, float y) {
    return rect.Contains({x, y});
}

int Tools::TruncateToInt(double value) {
    // These tests keep the cast inside the range where it is defined; a NaN needs its own, as it
    // would fail both comparisons below. In range the fraction is dropped toward zero, so -3.7
    // gives -3.
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483647.0) {
        return INT_MAX;
    }
    if (value <= -2147483648.0) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

} // namespace tapquest
