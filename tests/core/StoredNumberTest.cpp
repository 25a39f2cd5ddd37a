/*
 * Checks the conversion of doubles to stored text and back. Format and Parse are first tested
 * apart on fixed tables, then chained to show which values survive the round trip and which lose
 * digits. Rejected text does not raise an error but reads as 0, so a caller cannot tell it from a
 * stored zero.
 */
#include "core/StoredNumber.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace tapquest {
namespace {

struct FormatCase {
    double value;
    const char* text;
};

TEST(StoredNumberTest, WritesTheGeneralFormWithFifteenDigitsAndAPoint) {
    // 1e14 is still written in plain digits and 1e15 with an exponent; the exponent carries a sign
    // and at least two digits, as in 1E-05.
    const FormatCase cases[] = {
        {0.0, "0"},
        {100.0, "100"},
        {1234.5, "1234.5"},
        {-2.5, "-2.5"},
        {1.0 / 3.0, "0.333333333333333"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1e14, "100000000000000"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1.5e300, "1.5E+300"},
        {INFINITY, "Infinity"},
        {-INFINITY, "-Infinity"},
        {NAN, "NaN"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(StoredNumber::Format(c.value), c.text) << c.value;
    }
}

struct ParseCase {
    const char* text;
    double value;
};

TEST(StoredNumberTest, ReadsAPointOrACommaAndEverythingElseAsZero) {
    // Either separator works, but not both in one text: 1234,5 is 1234.5 while 1,234.5 is 0. A
    // number out of range, such as 1e999, gives 0 and not infinity.
    const ParseCase cases[] = {
        {"1234.5", 1234.5},
        {"1234,5", 1234.5},
        {"-3,25", -3.25},
        {"+3", 3.0},
        {"  12 \t", 12.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1E+20", 1e20},
        {"1,5E+20", 1.5e20},
        {"1e-05", 0.00001},
        {"Infinity", INFINITY},
        {"-Infinity", -INFINITY},
        {"abc", 0.0},
        {"", 0.0},
        {" ", 0.0},
        {"NaN", 0.0},
        {"nan", 0.0},
        {"inf", 0.0},
        {"1e999", 0.0},
        {"-1e999", 0.0},
        {"1e-999", 0.0},
        {"1e", 0.0},
        {"1.2.3", 0.0},
        {"1,234.5", 0.0},
        {"1 000", 0.0},
        {"0x10", 0.0},
        {"12abc", 0.0},
        {"--1", 0.0},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(StoredNumber::Parse(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(StoredNumberTest, KeepsFifteenSignificantDigitsOnTheWayBack) {
    EXPECT_EQ(StoredNumber::Parse(StoredNumber::Format(123456789012345678.0)),
              123456789012346000.0);
    EXPECT_EQ(StoredNumber::Parse(StoredNumber::Format(0.1)), 0.1);
    EXPECT_EQ(StoredNumber::Parse(StoredNumber::Format(1e15 + 1)), 1e15);
}

TEST(StoredNumberTest, TheLargestAmountsStillReadBack) {
    // Fifteen digits would round these past the largest double, to a text that reads as 0.
    for (const double value : {DBL_MAX, -DBL_MAX, std::nextafter(DBL_MAX, 0.0)}) {
        EXPECT_EQ(StoredNumber::Parse(StoredNumber::Format(value)), value);
    }
    // DBL_MAX would round to 1.79769313486232E+308, which is out of range. This value ends in 1
    // instead of 2, fits, and keeps the usual fifteen digits.
    EXPECT_EQ(StoredNumber::Format(1.79769313486231e308), "1.79769313486231E+308");
}

} // namespace
} // namespace tapquest
