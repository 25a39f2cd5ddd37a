/*
 * Compares the writers and the parser of FloatChars with std::to_chars and std::from_chars on the
 * same input, so that the standard library supplies the expected results. Written turns a writer's
 * output into a string, and SampleDoubles supplies the values for the shortest form. The other
 * tests go through given precisions, infinities and NaN, short buffers and parsing. Failures are
 * compared as well as successes: error code and end pointer have to agree, not just the value.
 */
#include "platform/portable/FloatChars.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

// The C library's route is what the browser build uses for floating-point text; here, where
// the standard library has its own, every result is held to the standard library's.
namespace platform {
namespace {

// Returns the text up to the pointer the writer gives back, so no terminating zero is needed. The
// buffer has to hold the longest text asked for: 1e300 in fixed format with 30 decimals has 301
// digits, a point and 30 more digits, 332 characters.
template <typename Write> std::string Written(Write write) {
    char buffer[512];
    const std::to_chars_result result = write(buffer, buffer + sizeof buffer);
    EXPECT_EQ(result.ec, std::errc());
    return std::string(buffer, result.ptr);
}

std::vector<double> SampleDoubles() {
    // Both zeros, the smallest subnormal, the smallest normal and the largest double are here,
    // with powers of ten near which the shorter of fixed and scientific notation changes.
    // 0.30000000000000004 needs all 17 significant digits, and 9007199254740993, which is 2^53 +
    // 1, is rounded to ...992 when compiled.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  -1.0,
                                  0.1,
                                  0.3,
                                  100.0,
                                  1e20,
                                  1e21,
                                  1e22,
                                  1e-5,
                                  1e-4,
                                  123456.0,
                                  1234567.0,
                                  1e15,
                                  1e16,
                                  1e17,
                                  2.5e-7,
                                  5e-324,
                                  1.7976931348623157e308,
                                  2.2250738585072014e-308,
                                  100005.0,
                                  0.30000000000000004,
                                  9007199254740993.0,
                                  4.35,
                                  1e100,
                                  12.5,
                                  1e-300};
    // The fixed seed repeats the same values on every run of a build. Two random() calls stand in
    // one argument list below, and their order is up to the compiler, so another compiler may
    // produce other values.
    std::mt19937_64 random(14);
    for (int i = 0; i < 20000; ++i) {
        // A random bit pattern can have any exponent, so very large and very small numbers are as
        // likely as ordinary ones. Patterns that mean infinity or NaN are left out here and have a
        // test of their own.
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value)) {
            values.push_back(value);
        }
        // Amounts like the game's: whole and decimal numbers across its range.
        values.push_back(std::ldexp(double(random() >> 11), int(random() % 200) - 100));
    }
    return values;
}

TEST(FloatChars, ShortestTextIsTheStandardLibrarysForDoublesAndFloats) {
    for (const double value : SampleDoubles()) {
        const std::string expected =
            Written([&](char* a, char* b) { return std::to_chars(a, b, value); });
        EXPECT_EQ(
            Written([&](char* a, char* b) { return FloatChars::PrintfShortest(a, b, value); }),
            expected);
        // Floats are compared separately because they need fewer digits: 0.3 as a float is written
        // "0.3", but the same value widened to a double is 0.30000001192092896. Doubles beyond the
        // range of float, such as 1e100, become infinite here and are skipped.
        const float single = float(value);
        if (std::isfinite(single)) {
            const std::string expectedSingle =
                Written([&](char* a, char* b) { return std::to_chars(a, b, single); });
            EXPECT_EQ(
                Written([&](char* a, char* b) { return FloatChars::PrintfShortest(a, b, single); }),
                expectedSingle);
        }
    }
}

TEST(FloatChars, FormatsWithPrecisionAsTheStandardLibrary) {
    const std::chars_format formats[] = {std::chars_format::fixed, std::chars_format::scientific,
                                         std::chars_format::general};
    // In general format the precision counts significant digits and 0 is taken as 1, so 123456789
    // with precision 0 becomes 1e+08. Precision 30 goes past what a double needs and asks for
    // digits of its exact binary value: 0.1 in fixed format ends in ...5551115123126.
    const int precisions[] = {0, 1, 2, 6, 14, 17, 30};
    // 0.125 with two decimals and 2.5 with none lie exactly halfway, and ties go to the even
    // digit: 0.12 and 2. 99999.95 tests a carry through every digit.
    for (const double value : {0.0, -0.0, 0.125, 2.5, -29.995, 30.0, 1e-7, 123456789.0, 1e300,
                               5e-324, 0.1, 100005.0, 99999.95}) {
        for (const std::chars_format format : formats) {
            for (const int precision : precisions) {
                EXPECT_EQ(Written([&](char* a, char* b) {
                              return FloatChars::PrintfFormat(a, b, value, format, precision);
                          }),
                          Written([&](char* a, char* b) {
                              return std::to_chars(a, b, value, format, precision);
                          }))
                    << value << " format " << int(format) << " precision " << precision;
            }
        }
    }
}

TEST(FloatChars, InfinityAndNanAreWrittenAsTheStandardLibraryWritesThem) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Negating the NaN flips its sign bit, so the text of a negative NaN is compared too.
    // Comparing texts also avoids the trouble that NaN is unequal to itself.
    for (const double value : {inf, -inf, nan, -nan}) {
        EXPECT_EQ(
            Written([&](char* a, char* b) { return FloatChars::PrintfShortest(a, b, value); }),
            Written([&](char* a, char* b) { return std::to_chars(a, b, value); }));
        EXPECT_EQ(Written([&](char* a, char* b) {
                      return FloatChars::PrintfFormat(a, b, value, std::chars_format::fixed, 2);
                  }),
                  Written([&](char* a, char* b) {
                      return std::to_chars(a, b, value, std::chars_format::fixed, 2);
                  }));
    }
}

TEST(FloatChars, TooSmallABufferIsAnErrorAsInTheStandardLibrary) {
    char buffer[4];
    // "0.125" has five characters, one more than the buffer holds, and so has "12.50" below. On
    // this error the returned pointer is the end of the buffer, not the place where writing
    // stopped.
    const std::to_chars_result shortest = FloatChars::PrintfShortest(buffer, buffer + 4, 0.125);
    EXPECT_EQ(shortest.ec, std::errc::value_too_large);
    EXPECT_EQ(shortest.ptr, buffer + 4);
    const std::to_chars_result fixed =
        FloatChars::PrintfFormat(buffer, buffer + 4, 12.5, std::chars_format::fixed, 2);
    EXPECT_EQ(fixed.ec, std::errc::value_too_large);
    EXPECT_EQ(FloatChars::PrintfShortest(buffer, buffer + 4, 12.5).ptr - buffer, 4); // "12.5" fits
}

TEST(FloatChars, ParsesWhatTheStandardLibraryParsesAndStopsWhereItStops) {
    // Several of these are read differently by strtod alone, which skips leading spaces, takes a
    // plus sign and reads 0x1A as hexadecimal. from_chars rejects " 1" and "+1", and reads "0x1A"
    // as 0, stopping at the x.
    const std::vector<std::string> texts = {"0",
                                            "-0",
                                            "1.5",
                                            "100005",
                                            "1e5",
                                            "1E+05",
                                            "2.5e-3",
                                            ".5",
                                            "5.",
                                            "-.5e1",
                                            "1e",
                                            "1e+",
                                            "1.5x",
                                            "12abc",
                                            "0x1A",
                                            "inf",
                                            "-Infinity",
                                            "infinite",
                                            "NaN",
                                            "nan(1)",
                                            "",
                                            "-",
                                            ".",
                                            "+1",
                                            " 1",
                                            "e5",
                                            "1,5",
                                            "123456789012345678901234567890",
                                            "1e400",
                                            "-1e400",
                                            "1e-400",
                                            "4.9406564584124654e-324",
                                            "0.30000000000000004",
                                            "1..2",
                                            "--1"};
    // The format changes what is read from the same text: "1e5" is 100000 in general format but 1
    // in fixed, which stops before the e, while scientific refuses "1.5" because it has no
    // exponent.
    const std::chars_format formats[] = {std::chars_format::general, std::chars_format::fixed,
                                         std::chars_format::scientific};
    for (const std::string& text : texts) {
        for (const std::chars_format format : formats) {
            const char* first = text.data();
            const char* last = first + text.size();
            // Both start from a value that no text here stands for. from_chars leaves its output
            // alone on an error, so an untouched -7 has to remain in both.
            double expected = -7.0;
            double actual = -7.0;
            const std::from_chars_result want = std::from_chars(first, last, expected, format);
            const std::from_chars_result got = FloatChars::StrtodParse(first, last, actual, format);
            EXPECT_EQ(got.ec, want.ec) << '"' << text << "\" format " << int(format);
            EXPECT_EQ(got.ptr - first, want.ptr - first)
                << '"' << text << "\" format " << int(format);
            if (std::isnan(expected)) {
                EXPECT_TRUE(std::isnan(actual)) << text;
            } else {
                // Comparing bits tells -0 from 0, which == would not. NaN is handled above, as its
                // bits need not agree.
                EXPECT_EQ(std::bit_cast<std::uint64_t>(actual),
                          std::bit_cast<std::uint64_t>(expected))
                    << '"' << text << "\" format " << int(format);
            }
        }
    }
}

} // namespace
} // namespace platform
