#pragma once

#include <charconv>
#include <system_error>
#include <type_traits>

namespace platform {

// Floating-point std::to_chars and std::from_chars, which some standard libraries the game is
// built with (the browser build's libc++) do not have yet. Where the library has them these
// call it; elsewhere they give the same text through the C library's printf and strtod (the C
// locale is the only one there). Only the fixed, scientific and general formats are offered.
class FloatChars {
public:
    // The shortest text that reads back as `value` (a float or a double), as std::to_chars
    // writes it.
    template <typename Float>
    requires(std::is_same_v<Float, float> ||
             std::is_same_v<Float, double>) static std::to_chars_result
        ToChars(char* first, char* last, Float value) {
#if defined(__cpp_lib_to_chars)
        return std::to_chars(first, last, value);
#else
        return PrintfShortest(first, last, value);
#endif
    }
    // `value` in `format` with `precision` digits, as printf's %f, %e and %g write it.
    static std::to_chars_result ToChars(char* first, char* last, double value,
                                        std::chars_format format, int precision) {
#if defined(__cpp_lib_to_chars)
        return std::to_chars(first, last, value, format, precision);
#else
        return PrintfFormat(first, last, value, format, precision);
#endif
    }
    static std::from_chars_result FromChars(const char* first, const char* last, double& value,
                                            std::chars_format format = std::chars_format::general) {
#if defined(__cpp_lib_to_chars)
        return std::from_chars(first, last, value, format);
#else
        return StrtodParse(first, last, value, format);
#endif
    }

    // The C library's route, used above where the standard library has none; public so the
    // tests hold it to the standard library where both exist.
    static std::to_chars_result PrintfShortest(char* first, char* last, double value);
    static std::to_chars_result PrintfShortest(char* first, char* last, float value);
    static std::to_chars_result PrintfFormat(char* first, char* last, double value,
                                             std::chars_format format, int precision);
    static std::from_chars_result StrtodParse(const char* first, const char* last, double& value,
                                              std::chars_format format);
};

} // namespace platform
