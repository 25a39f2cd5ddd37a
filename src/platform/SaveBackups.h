#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace platform {

// The rolling copies of the save kept in the folder "backups" beside it, so a player can go
// back to an earlier state after damage or a regretted step. Copies are taken with SQLite's
// backup API, written under a temporary name and renamed, so no name ever holds half a copy.
class SaveBackups {
public:
    // How many copies are kept; the oldest beyond this are removed.
    static constexpr std::size_t KEPT = 8;

    // One copy on disk.
    struct Entry {
        std::filesystem::path path;
        // Local time of the copy, "YYYY-MM-DD HH:MM:SS", as its name records it.
        std::string time;
        std::uintmax_t size = 0;
    };

    // The copies of the save at `savePath`.
    explicit SaveBackups(const std::filesystem::path& savePath);

    // Copies what the save holds on disk now and removes the oldest copies beyond KEPT. A copy
    // that cannot be made (no folder, full disk, an unreadable save) is one log line naming
    // `reason`, and nothing else: the game goes on without it.
    std::optional<std::filesystem::path> Take(const std::string& reason) const;
    // The same through `source`, an open connection to the save (the store's own, so the copy
    // holds every write committed through it); a copy that cannot be made leaves its log line
    // in `failure` instead, for a caller off the main thread.
    std::optional<std::filesystem::path> Take(sqlite3* source, const std::string& reason,
                                              std::string& failure) const;

    // The copies, newest first.
    std::vector<Entry> List() const;

    // Replaces the save with `backup` once it proved to be a sound save of the store's shape,
    // keeping a copy of the current save first; returns that copy's path, if there was a save.
    // Throws std::runtime_error naming the file when anything is refused, before any change.
    std::optional<std::filesystem::path> Restore(const Entry& backup) const;

    const std::filesystem::path& Folder() const { return folder_; }

    // The local time `when` as "YYYYMMDD-HHMMSS", the stamp of every dated name beside the save.
    static std::string Stamp(std::time_t when);

private:
    // The log line for a copy taken before `reason` that failed because of `why`.
    std::string FailureLine(const std::string& reason, const std::string& why) const;

    std::filesystem::path savePath_;
    std::filesystem::path folder_;
};

} // namespace platform
