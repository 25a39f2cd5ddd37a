#pragma once

#include <optional>
#include <string>

namespace platform {
class KeyValueStore;
}

namespace tapquest {

// The one way a stored number comes back from the key-value store. A value is read by its
// meaning whichever form it lies in (an int, or stored-double text: a save edited by hand or
// by another tool may hold either), and is held inside the range the rules can use. A value
// that had to be changed (kept in the other form, not a number, out of range) is written back
// in its proper form and reported in one log line naming the key, the value read and the value
// used, so the next start reads it clean; the backup taken at start keeps it as it was. A save
// the game wrote itself reads exactly as written, without a line.
class StoredValueReader {
public:
    explicit StoredValueReader(platform::KeyValueStore& store);

    // The number under `key` in either form, unchecked; nothing when the key is absent or holds
    // text that is not a number.
    std::optional<double> Peek(const std::string& key) const;

    // A key the game keeps as an int, held in [min, max]; text is read as the number it
    // spells, truncated toward zero. An absent key reads as 0.
    int ReadInt(const std::string& key, int min, int max) const;
    // A key the game keeps as stored-double text, held finite in [min, max]; an int is read as
    // its value. An absent key reads as 0.
    double ReadDouble(const std::string& key, double min, double max) const;

private:
    std::optional<int> StoredInt(const std::string& key) const;
    // Reports the repair and writes `used` back in the key's proper form.
    void RepairInt(const std::string& key, const std::string& read, int used) const;
    void RepairDouble(const std::string& key, const std::string& read, double used) const;

    platform::KeyValueStore& store_;
};

} // namespace tapquest
