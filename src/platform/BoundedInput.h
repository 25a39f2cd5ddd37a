#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace platform {

// Reads a whole stream that may not be longer than a bound, reading at most one chunk past the
// bound: an endless source (/dev/zero, a pipe that never closes) or a huge file ends with a
// refusal instead of taking all memory.
class BoundedInput {
public:
    enum class Status {
        Whole,   // `text` holds the whole stream
        TooLong, // the stream is longer than the bound
        Failed,  // the stream reported a read error
    };
    struct Result {
        Status status = Status::Whole;
        std::string text;
    };

    static Result Read(std::istream& in, std::size_t limit);
};

} // namespace platform
