#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tapquest {

// The text form in which amounts and wall-clock times are kept in the key-value store. It is
// independent of the player's language: written with a decimal point always, read with a point
// or a comma, so saves made under either language stay readable.
class StoredNumber {
public:
    // The general form with 15 significant digits: plain digits while the decimal exponent lies
    // from -4 to 14 ("1234.5", "100"), otherwise "1E+20" style. Infinities are written as
    // "Infinity" and "-Infinity", a value that is not a number as "NaN".
    static std::string Format(double value);

    // The number in `text`, or 0 when the text is not a number: surrounding white space, a
    // leading sign, one decimal point or comma and an exponent are accepted; "Infinity" reads
    // back as infinity, while "NaN" and values beyond the double range read as 0.
    static double Parse(std::string_view text);
    // As Parse, but a text that is not a number gives no value, for a reader that reports it.
    static std::optional<double> TryParse(std::string_view text);
};

} // namespace tapquest
