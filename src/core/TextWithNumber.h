#pragma once

#include <string>

namespace tapquest {

// Texts of the string table carry "$" where a number goes; this puts the number in.
class TextWithNumber {
public:
    // `text` with every "$" replaced by `number`.
    static std::string Fill(std::string text, const std::string& number);
};

} // namespace tapquest
