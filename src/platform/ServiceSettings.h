#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// The settings of the outside services, kept out of the code: the analytics key, the ad unit
// identifiers of the banner and of the rewarded videos and the cloud-save sync folder, read
// from a JSON file in the configuration folder. An empty value means "not configured"; the local
// services run without.
struct ServiceSettings {
    // A settings file that cannot be read or does not hold valid settings. The message names
    // the file and what is wrong with it, with control bytes shown escaped; the file itself is
    // never touched.
    class Error : public std::runtime_error {
    public:
        explicit Error(const std::string& message);
    };

    // A settings file holds a few short lines; anything larger is refused unread.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 1024 * 1024;

    // Looks up an environment variable; tests hand in a table instead of the process's own.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    // The keys of the settings file.
    static constexpr std::string_view KEY_ANALYTICS_API_KEY = "analyticsApiKey";
    static constexpr std::string_view KEY_BANNER_AD_UNIT_ID = "bannerAdUnitId";
    static constexpr std::string_view KEY_REWARDED_AD_UNIT_ID = "rewardedAdUnitId";
    static constexpr std::string_view KEY_SYNC_FOLDER = "syncFolder";

    // 36 characters, hexadecimal groups of 8-4-4-4-12.
    std::string analyticsApiKey;
    // 14 characters such as "R-M-12345678-1".
    std::string bannerAdUnitId;
    std::string rewardedAdUnitId;
    // An absolute folder kept in sync by a file-sync tool, where the cloud snapshot lives.
    std::string syncFolder;

    // Where the program looks for its settings: $XDG_CONFIG_HOME/tapquest/settings.json, else
    // ~/.config/tapquest/settings.json. Empty when neither variable gives an absolute folder.
    static std::filesystem::path DefaultPath(const Environment& env);

    // Reads the settings at `path`. A missing file is not an error: every value is empty and a
    // log line says where settings would be read from. Throws Error for a file that cannot be
    // read, is larger than MAX_FILE_BYTES, is not a JSON object, has an unknown key, a value
    // that is not a string, or a value in the wrong form.
    static ServiceSettings Load(const std::filesystem::path& path);
    // The same rules for the text of a settings file; `source` names it in error messages.
    static ServiceSettings Parse(std::string_view text, const std::string& source);

    static bool IsAnalyticsApiKey(std::string_view value);
    static bool IsAdUnitId(std::string_view value);
    // Only an absolute path: a relative one would depend on where the game was started from.
    static bool IsAbsoluteFolder(std::string_view value);
};

} // namespace platform
