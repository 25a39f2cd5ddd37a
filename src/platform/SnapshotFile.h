#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The one self-describing file a cloud snapshot travels in (a sync folder, an export): the
// format name and version, the keys in order with one stored-double text value each, when and
// by which installation it was written, and an FNV-1a 64 checksum of all of that, so a file cut
// short, edited or mixed from two writers is refused whole instead of half imported.
class SnapshotFile {
public:
    static constexpr std::string_view FORMAT = "tapquest-snapshot";
    static constexpr int VERSION = 1;

    // A file that is not a whole, sound snapshot of the expected keys; the message names the
    // file and the first fault found.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    std::vector<std::string> keys;
    std::vector<std::string> values;
    // UTC, as 2026-12-24T16:00:00Z.
    std::string written;
    std::string writer;

    // The file's text, checksum included.
    std::string Encode() const;
    // Checks `text` whole against `expectedKeys` (same count, same order) and returns it; every
    // value must be a finite number. `source` names the file in the error. Throws Error.
    static SnapshotFile Decode(std::string_view text, const std::vector<std::string>& expectedKeys,
                               const std::string& source);
    // Reads and decodes the file at `path`. Throws Error, also for a file that cannot be read.
    static SnapshotFile Read(const std::filesystem::path& path,
                             const std::vector<std::string>& expectedKeys);
    // Replaces `path` by `text` so that a crash at any moment leaves either the old whole file
    // or the new one: a temporary file in the same folder is written, synced and renamed over
    // it, then the folder is synced. Throws Error naming the path.
    static void WriteAtomically(const std::filesystem::path& path, const std::string& text);

    // The current time in the form of `written`.
    static std::string Now();

private:
    std::string Checksum() const;
};

} // namespace platform
