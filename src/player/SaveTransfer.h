#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {
class KeyValueStore;
}

namespace tapquest {

class PlayerData;

// Carries the progress out of the game and back in as a snapshot file the player moves by
// hand: the command line's --export and --import and the settings window's buttons use it.
class SaveTransfer {
public:
    // The file the settings window writes and reads, in the data folder.
    static constexpr const char* FILE_NAME = "tapquest-save.json";

    explicit SaveTransfer(PlayerData& player) : player_(player) {}

    // Writes the local progress to `file`, atomically, signed as written by `writer`.
    // Throws platform::SnapshotFile::Error naming the file.
    void Export(const std::filesystem::path& file, const std::string& writer) const;
    // The values of `file` once it is checked whole against this game's keys and items.
    // Throws platform::SnapshotFile::Error naming the file and its first fault.
    std::vector<std::string> Read(const std::filesystem::path& file) const;
    // Keeps a backup of `store` as it is, merges `values` (from Read) into the progress by the
    // import's rules, and makes the result durable.
    void Import(std::vector<std::string> values, platform::KeyValueStore& store) const;

private:
    PlayerData& player_;
};

} // namespace tapquest
