/*
 * Finds, reads and checks the JSON settings of the outside services. DefaultPath picks the
 * location from environment variables; Load turns a missing file into empty settings and otherwise
 * hands the size-limited text to Parse. Parse accepts a member only if its key is in a table and
 * its value passes that entry's check. Refusals are thrown as Error, whose constructor escapes the
 * message, so the code that builds one can quote text from the file.
 */
#include "platform/ServiceSettings.h"

#include "platform/BoundedInput.h"
#include "platform/Log.h"
#include "platform/PrintableText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace platform {

namespace {

bool IsHex(char c) {
    // The cast matters: isxdigit is undefined for negative values, which a plain char can hold for
    // bytes above 127.
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

// Whether `value` matches `pattern`, where 'h' stands for a hexadecimal digit, 'd' for a
// decimal one, 'A' for a capital letter and anything else for itself.
bool Matches(std::string_view value, std::string_view pattern) {
    // Equal lengths keep pattern[i] in range below and rule out trailing text.
    if (value.size() != pattern.size()) {
        return false;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        const bool ok = pattern[i] == 'h'   ? IsHex(c)
                        : pattern[i] == 'd' ? IsDigit(c)
                        : pattern[i] == 'A' ? IsCapital(c)
                                            : c == pattern[i];
        if (!ok) {
            return false;
        }
    }
    return true;
}

// A variable set to nothing counts as unset, so an empty XDG_CONFIG_HOME falls through to HOME.
std::optional<std::string> NonEmpty(const ServiceSettings::Environment& env, const char* name) {
    auto value = env(name);
    if (value && value->empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

ServiceSettings::Error::Error(const std::string& message)
    : std::runtime_error(PrintableText::Escape(message)) {}

std::filesystem::path ServiceSettings::DefaultPath(const Environment& env) {
    // A relative XDG_CONFIG_HOME is invalid by the XDG rules and is ignored.
    if (const auto xdg = NonEmpty(env, "XDG_CONFIG_HOME");
        xdg && std::filesystem::path(*xdg).is_absolute()) {
        return std::filesystem::path(*xdg) / "tapquest" / "settings.json";
    }
    if (const auto home = NonEmpty(env, "HOME")) {
        return std::filesystem::path(*home) / ".config" / "tapquest" / "settings.json";
    }
    // Load takes an empty path as a missing file.
    return {};
}

ServiceSettings ServiceSettings::Load(const std::filesystem::path& path) {
    std::error_code error;
    // A file that is simply absent leaves `error` clear; it is set when the lookup itself fails,
    // for example in a folder that may not be searched.
    const bool exists = !path.empty() && std::filesystem::exists(path, error);
    if (error) {
        throw Error("cannot reach the service settings " + path.string() + ": " + error.message());
    }
    if (!exists) {
        Log::Write("No service settings at " + (path.empty() ? "(no folder)" : path.string()) +
                   ": the analytics key, the ad unit identifiers and the sync folder are empty");
        return {};
    }
    // Refused before opening, since a folder has no text to read and opening a named pipe could
    // block.
    if (!std::filesystem::is_regular_file(path, error)) {
        throw Error("the service settings " + path.string() + " are not a file");
    }
    const auto tooLarge = [&path] {
        return Error("the service settings " + path.string() + " are larger than " +
                     std::to_string(MAX_FILE_BYTES) + " bytes; a settings file holds a few lines");
    };
    // A failed size query passes here; the bounded read below still enforces the limit.
    if (const auto size = std::filesystem::file_size(path, error);
        !error && size > MAX_FILE_BYTES) {
        throw tooLarge();
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw Error("cannot open the service settings " + path.string() + ": " +
                    std::strerror(errno));
    }
    // Bounded even so, in case the file grew since its size was asked.
    auto [status, text] = BoundedInput::Read(in, MAX_FILE_BYTES);
    if (status == BoundedInput::Status::TooLong) {
        throw tooLarge();
    }
    if (status == BoundedInput::Status::Failed) {
        throw Error("cannot read the service settings " + path.string());
    }
    return Parse(text, path.string());
}

ServiceSettings ServiceSettings::Parse(std::string_view text, const std::string& source) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // Syntax errors and numbers past the double range alike.
        throw Error(source + ": not valid JSON: " + PrintableText::Shorten(error.what(), 200));
    }
    if (!json.is_object()) {
        throw Error(source + ": the settings must be one JSON object");
    }
    ServiceSettings settings;
    // Ties each key to the member it fills, the check for its form and the words that describe
    // this form in an error. A new setting needs a row here, or the loop below refuses its key as
    // unknown.
    const struct {
        std::string_view key;
        std::string ServiceSettings::*field;
        bool (*valid)(std::string_view);
        const char* form;
    } fields[] = {
        {KEY_ANALYTICS_API_KEY, &ServiceSettings::analyticsApiKey, &IsAnalyticsApiKey,
         "36 characters of hexadecimal groups 8-4-4-4-12"},
        {KEY_BANNER_AD_UNIT_ID, &ServiceSettings::bannerAdUnitId, &IsAdUnitId,
         "like R-M-12345678-1"},
        {KEY_REWARDED_AD_UNIT_ID, &ServiceSettings::rewardedAdUnitId, &IsAdUnitId,
         "like R-M-12345678-1"},
        {KEY_SYNC_FOLDER, &ServiceSettings::syncFolder, &IsAbsoluteFolder,
         "an absolute folder path"},
    };
    for (const auto& item : json.items()) {
        // Named, not bound: clang 14 cannot capture a structured binding in a lambda.
        const std::string& key = item.key();
        const nlohmann::json& member = item.value();
        const auto* field = std::find_if(std::begin(fields), std::end(fields),
                                         [&key](const auto& f) { return f.key == key; });
        // A misspelt key is reported instead of leaving its setting silently empty.
        if (field == std::end(fields)) {
            throw Error(source + ": unknown setting \"" + PrintableText::Shorten(key) + "\"");
        }
        if (!member.is_string()) {
            throw Error(source + ": \"" + key + "\" must be a string");
        }
        std::string value = member.get<std::string>();
        // The empty string skips the form check because it means "not configured".
        if (!value.empty() && !field->valid(value)) {
            throw Error(source + ": \"" + key + "\" must be empty or " + field->form + ", not \"" +
                        PrintableText::Shorten(value) + "\"");
        }
        // Keys absent from the file keep the empty string that their member starts with.
        settings.*(field->field) = std::move(value);
    }
    return settings;
}

bool ServiceSettings::IsAnalyticsApiKey(std::string_view value) {
    // The 32 digits and 4 hyphens make 36 characters; hexadecimal letters pass in either case.
    return Matches(value, "hhhhhhhh-hhhh-hhhh-hhhh-hhhhhhhhhhhh");
}

bool ServiceSettings::IsAdUnitId(std::string_view value) {
    // In "R-M-12345678-1" the R and M meet 'A', the hyphens meet themselves and the nine digits
    // meet 'd'; a lower-case "r" would fail.
    return Matches(value, "A-A-dddddddd-d");
}

bool ServiceSettings::IsAbsoluteFolder(std::string_view value) {
    // Looks at the form of the path alone; the folder need not exist.
    return std::filesystem::path(value).is_absolute();
}

} // namespace platform
