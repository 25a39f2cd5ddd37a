#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Text from outside the program (a script line, an option, a settings value, a file name) as
// one line of an error message shows it: a byte that would move the cursor, ring the terminal,
// start an escape sequence or is not UTF-8 is written as an escape (\n, \r, \t, \0, \x1b,
// \u009b), so a message stays one readable line whatever the input held. Backslashes are kept as
// they are, so escaping text twice changes nothing.
class PrintableText {
public:
    // How much of a name or a value a message quotes before it cuts it short.
    static constexpr std::size_t QUOTE_CHARACTERS = 80;

    // Every character of `text`, escaped where it must be.
    static std::string Escape(std::string_view text);
    // As Escape, but cut after `characters` characters with an ellipsis.
    static std::string Shorten(std::string_view text, std::size_t characters = QUOTE_CHARACTERS);
};

} // namespace platform
