#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The random name of this installation, kept in its data folder, so a snapshot it wrote into a
// shared folder is known as its own when it comes back.
class InstallationId {
public:
    static constexpr const char* FILE_NAME = "installation-id";

    // The id kept in `dataFolder`; a missing or damaged one is replaced by a fresh random id.
    // Throws std::runtime_error when no id can be kept there.
    static std::string LoadOrCreate(const std::filesystem::path& dataFolder);
};

} // namespace platform
