#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tapquest {

// What one start of the program was asked to do, with every default already filled in.
struct LaunchOptions {
    enum class Action { Run, ShowHelp, ShowVersion, ListBackups, RestoreBackup, Export, Import };
    enum class Language { Russian, English };

    Action action = Action::Run;
    std::filesystem::path dataDir;
    Language language = Language::English;
    // Absent: the program seeds its random draws from the clock.
    std::optional<std::uint64_t> seed;
    int windowWidth = 540;
    int windowHeight = 960;
    bool fullscreen = false;
    bool headless = false;
    // A scenario file to play, or "-" for standard input.
    std::optional<std::string> script;
    // The backup to restore, counted from 1 for the newest as --list-backups shows them.
    int backupNumber = 0;
    // The sync folder of the cloud snapshot, made absolute; absent: the settings decide.
    std::optional<std::filesystem::path> syncDir;
    // The snapshot file --export writes or --import reads.
    std::filesystem::path snapshotFile;
};

} // namespace tapquest
