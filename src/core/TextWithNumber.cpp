#include "core/TextWithNumber.h"

namespace tapquest {

std::string TextWithNumber::Fill(std::string text, const std::string& number) {
    // Searching on after the inserted number keeps a "$" inside it from being replaced again.
    for (std::size_t at = text.find('$'); at != std::string::npos;
         at = text.find('$', at + number.size())) {
        text.replace(at, 1, number);
    }
    return text;
}

} // namespace tapquest
