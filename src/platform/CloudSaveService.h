#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// A cloud copy of the player's progress as keyed values: the game asks once for the values of
// its keys, then sends every value it writes. What a service promises the game:
// - every callback runs on the main thread, between frames (posted through the engine's
//   MainThreadQueue), never from inside the call that asked for it;
// - a successful load delivers exactly one value per requested key, in the order of the keys;
// - values both ways are numbers in the stored-double text form: a decimal point, 15
//   significant digits, "1E+20" style exponents; ints and flags are whole numbers ("12", "1").
class CloudSaveService {
public:
    using LoadedHandler = std::function<void(bool success, std::vector<std::string> values)>;
    using WrittenHandler = std::function<void(bool success)>;

    virtual ~CloudSaveService() = default;

    // Asks for the saved values of `keys`; `onLoaded` is called once, with success false when
    // they cannot be had.
    virtual void Load(const std::vector<std::string>& keys, LoadedHandler onLoaded) = 0;
    // Saves `values[i]` under `keys[i]` (both of one length); `onWritten` reports the result.
    virtual void Write(const std::vector<std::string>& keys, const std::vector<std::string>& values,
                       WrittenHandler onWritten) = 0;
    // Asks for what was written to reach the cloud now rather than whenever the service likes.
    virtual void Flush() = 0;
};

} // namespace platform
