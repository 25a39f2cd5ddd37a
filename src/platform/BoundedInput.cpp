/*
 * Gathers a stream in 64 KiB chunks, checking the limit after each one; on either refusal the
 * partial text is dropped.
 */
#include "platform/BoundedInput.h"

#include <array>

namespace platform {

BoundedInput::Result BoundedInput::Read(std::istream& in, std::size_t limit) {
    Result result;
    std::array<char, 64 * 1024> chunk{};
    // The last chunk is usually short, which fails the read, so gcount lets it in.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        result.text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (result.text.size() > limit) {
            result.status = Status::TooLong;
            result.text.clear();
            return result;
        }
    }
    if (in.bad()) {
        result.status = Status::Failed;
        result.text.clear();
    }
    return result;
}

} // namespace platform
