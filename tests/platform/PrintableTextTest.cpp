#include "platform/PrintableText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

using namespace std::string_literals;

TEST(PrintableText, ControlBytesAndBrokenUtf8AreEscapedAndTheRestKept) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"tap-object Enemy", "tap-object Enemy"},
        {"a\0b"s, "a\\0b"},
        {"one\ntwo\r\tthree", "one\\ntwo\\r\\tthree"},
        {"\x1b[2J\x07\x7f", "\\x1b[2J\\x07\\x7f"},
        {"\u041c\u043e\u043d\u0435\u0442\u0430 \u2026 \U0001F4B0",
         "\u041c\u043e\u043d\u0435\u0442\u0430 \u2026 \U0001F4B0"},
        // A C1 control (CSI) written as UTF-8.
        {"\xc2\x9b"
         "31m",
         "\\u009b31m"},
        // A stray continuation, a lead byte cut short, an overlong slash, a surrogate, past
        // U+10FFFF.
        {"\x80", "\\x80"},
        {"\xe2\x82", "\\xe2\\x82"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"\xff", "\\xff"},
        // Backslashes stay, so text already escaped comes back the same.
        {"C:\\games\\x00", "C:\\games\\x00"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(PrintableText::Escape(text), shown) << shown;
        EXPECT_EQ(PrintableText::Escape(PrintableText::Escape(text)), shown) << shown;
    }
}

TEST(PrintableText, LongTextIsCutAfterItsCharactersWithAnEllipsis) {
    EXPECT_EQ(PrintableText::Shorten("abcdef", 6), "abcdef");
    EXPECT_EQ(PrintableText::Shorten("abcdefg", 6), "abcdef\u2026");
    // Characters, not bytes: a Cyrillic letter or an escape counts as one.
    EXPECT_EQ(PrintableText::Shorten("\u0436\u0436\u0436\u0436", 3), "\u0436\u0436\u0436\u2026");
    EXPECT_EQ(PrintableText::Shorten("\0\0\0\0"s, 2), "\\0\\0\u2026");
    const std::string shown = PrintableText::Shorten(std::string(20'000'000, 'x'));
    EXPECT_EQ(shown, std::string(PrintableText::QUOTE_CHARACTERS, 'x') + "\u2026");
}

} // namespace
} // namespace platform
