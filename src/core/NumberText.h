#pragma once

#include <string>

namespace tapquest {

// The texts of numbers as the player reads them: amounts, effect percentages and countdowns.
// The decimal separator follows the language.
class NumberText {
public:
    // Amounts as the player reads them: in full below 100 000, then "k", "m" and "b" with at
    // most two decimals, and "1.5e12" style from 10^12 on.
    static std::string NumberToString(double number);
    // A single-precision number in its short form: up to 7 significant digits, no trailing
    // zeros (0.5, 15, 125). Percentages of item effects are shown this way.
    static std::string FloatToShortString(float value);
    // A double in the general form of 15 significant digits: whole numbers below 10^15 in
    // plain digits (1000000), larger ones with a capital E and a signed exponent (1E+15,
    // 1E+100). Achievement targets are written this way, in full rather than abbreviated.
    static std::string GeneralNumberString(double value);
    // "mm:ss" below an hour, "hh:mm:ss" from an hour on; hours past a day go on counting
    // ("26:05:00"), a form that reads the same in every language.
    static std::string GetTimeString(float seconds);

    // `value` truncated toward zero to a 32-bit int, clamped to the int range instead of
    // overflowing; a value that is not a number gives 0.
    static int TruncateToInt(double value);
};

} // namespace tapquest
