/*
 * Checks how service settings are found, read and validated. The path is worked out from an
 * injected environment, text becomes a settings object, and bad input raises an error that names
 * the file. Tests that go through Load use a real file in a temporary folder, while one hands text
 * straight to Parse. They also hold that Load neither creates a missing file nor alters one it
 * refuses.
 */
#include "platform/ServiceSettings.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <map>

namespace platform {
namespace {

// Builds a lookup that takes the place of the process environment. The lambda keeps its own copy
// of the table, so it stays usable after the argument is gone. A name outside the table gives
// nullopt, which is different from a name set to an empty string.
ServiceSettings::Environment Env(std::map<std::string, std::string> table) {
    return [table](const std::string& name) -> std::optional<std::string> {
        const auto it = table.find(name);
        return it != table.end() ? std::optional<std::string>(it->second) : std::nullopt;
    };
}

TEST(ServiceSettings, DefaultPathFollowsTheConfigurationFolderRules) {
    // The rows walk the order of fallback. An absolute XDG_CONFIG_HOME wins even when HOME is set,
    // a relative or empty one is passed over for .config under HOME, and with neither variable the
    // path is empty.
    const struct {
        std::map<std::string, std::string> env;
        std::string expected;
    } cases[] = {
        {{{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/p"}}, "/cfg/tapquest/settings.json"},
        {{{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/home/p"}},
         "/home/p/.config/tapquest/settings.json"},
        {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.config/tapquest/settings.json"},
        {{{"HOME", "/home/p"}}, "/home/p/.config/tapquest/settings.json"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ServiceSettings::DefaultPath(Env(c.env)).string(), c.expected);
    }
}

TEST(ServiceSettings, MissingFileGivesEmptyValuesAndSaysWhere) {
    testsupport::TempFolder folder;
    testsupport::LogCapture log;
    const auto path = folder.Path() / "settings.json";

    const ServiceSettings settings = ServiceSettings::Load(path);

    EXPECT_EQ(settings.analyticsApiKey, "");
    EXPECT_EQ(settings.bannerAdUnitId, "");
    EXPECT_EQ(settings.rewardedAdUnitId, "");
    // A missing file does not throw. The path in the log line tells where the settings were looked
    // for.
    EXPECT_TRUE(log.Contains("No service settings at " + path.string()));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ServiceSettings, GoodFileGivesItsValues) {
    testsupport::TempFolder folder;
    const auto path = folder.Path() / "tapquest" / "settings.json";
    testsupport::TempFolder::Write(path, R"({
        "analyticsApiKey": "0a1b2c3d-4e5f-6789-abcd-ef0123456789",
        "bannerAdUnitId": "R-M-12345678-1",
        "rewardedAdUnitId": "R-M-87654321-2",
        "syncFolder": "/home/ann/Sync/tapquest"
    })");

    const ServiceSettings settings = ServiceSettings::Load(path);

    EXPECT_EQ(settings.analyticsApiKey, "0a1b2c3d-4e5f-6789-abcd-ef0123456789");
    EXPECT_EQ(settings.bannerAdUnitId, "R-M-12345678-1");
    EXPECT_EQ(settings.rewardedAdUnitId, "R-M-87654321-2");
    EXPECT_EQ(settings.syncFolder, "/home/ann/Sync/tapquest");
}

TEST(ServiceSettings, OmittedAndEmptyValuesStayEmpty) {
    // An absent key and a key given as an empty string both end as an empty value, and a valid
    // neighbour is still read.
    const ServiceSettings settings = ServiceSettings::Parse(
        R"({"bannerAdUnitId": "", "rewardedAdUnitId": "A-B-00000000-9"})", "settings.json");
    EXPECT_EQ(settings.analyticsApiKey, "");
    EXPECT_EQ(settings.bannerAdUnitId, "");
    EXPECT_EQ(settings.rewardedAdUnitId, "A-B-00000000-9");
}

TEST(ServiceSettings, MalformedFileIsAClearErrorAndStaysAsItWas) {
    // Each row pairs a file text with a fragment of the message it must cause. Among the bad
    // values are an id with seven digits in place of eight, one in lower-case letters, a key of 32
    // characters without hyphens, and one of the right length that ends in g, which is no
    // hexadecimal digit.
    const struct {
        std::string text;
        std::string problem;
    } cases[] = {
        {"", "not valid JSON"},
        {R"({"analyticsApiKey": )", "not valid JSON"},
        {R"(["R-M-12345678-1"])", "must be one JSON object"},
        {R"({"bannerAdUnit": "R-M-12345678-1"})", "unknown setting \"bannerAdUnit\""},
        {R"({"bannerAdUnitId": 12345678})", "\"bannerAdUnitId\" must be a string"},
        {R"({"bannerAdUnitId": "R-M-1234567-1"})", "\"bannerAdUnitId\" must be empty or like"},
        {R"({"rewardedAdUnitId": "r-m-12345678-1"})", "\"rewardedAdUnitId\" must be empty or"},
        {R"({"analyticsApiKey": "0a1b2c3d4e5f6789abcdef0123456789"})",
         "\"analyticsApiKey\" must be empty or 36 characters"},
        {R"({"analyticsApiKey": "0a1b2c3d-4e5f-6789-abcd-ef012345678g"})",
         "\"analyticsApiKey\" must be empty or"},
        {R"({"syncFolder": "Sync/tapquest"})",
         "\"syncFolder\" must be empty or an absolute folder path"},
        // A number past the double range is a JSON error like any other, naming the file.
        {R"({"bannerAdUnitId": 1e400})", "not valid JSON"},
        {R"({"bannerAdUnitId": [1e400]})", "not valid JSON"},
        // What the file holds is shown escaped and cut short.
        {"{\"syncFolder\": \"\\u001b[2J\\u0000\"}",
         "\"syncFolder\" must be empty or an absolute folder path, not \"\\x1b[2J\\0\""},
        {"{\"" + std::string(500, 'k') + "\": \"\"}",
         "unknown setting \"" + std::string(80, 'k') + "\u2026\""},
    };
    testsupport::TempFolder folder;
    const auto path = folder.Path() / "settings.json";
    for (const auto& c : cases) {
        testsupport::TempFolder::Write(path, c.text);
        try {
            ServiceSettings::Load(path);
            // Reached when Load returns instead of throwing. ADD_FAILURE records that without
            // leaving the test, so the remaining rows still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ServiceSettings::Error& error) {
            const std::string message = error.what();
            // The path and the problem are looked for separately, since the message must tell both
            // which file is meant and what is wrong in it.
            EXPECT_NE(message.find(path.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
        // Read back after the error to show that a refused file is not repaired, replaced or
        // emptied.
        EXPECT_EQ(testsupport::TempFolder::Read(path), c.text);
    }
}

TEST(ServiceSettings, AFileOverAMegabyteIsRefusedUnread) {
    testsupport::TempFolder folder;
    const auto path = folder.Path() / "settings.json";
    // A sparse 200 MB file: reading it whole would take 200 MB, refusing it takes nothing.
    testsupport::TempFolder::Write(path, "{}");
    std::filesystem::resize_file(path, 200 * 1024 * 1024);
    const auto exactlyLimit = folder.Path() / "limit.json";
    // Two bytes of JSON and MAX_FILE_BYTES − 2 spaces make a file of exactly the limit. Spaces
    // after the object are valid JSON, so the size is the one thing that could be objected to.
    testsupport::TempFolder::Write(exactlyLimit,
                                   "{}" + std::string(ServiceSettings::MAX_FILE_BYTES - 2, ' '));
    EXPECT_NO_THROW(ServiceSettings::Load(exactlyLimit));
    // One byte past the limit, so the pair of checks pins the bound: the limit itself is accepted
    // and the next size is not.
    std::filesystem::resize_file(exactlyLimit, ServiceSettings::MAX_FILE_BYTES + 1);
    for (const auto& file : {path, exactlyLimit}) {
        try {
            ServiceSettings::Load(file);
            ADD_FAILURE() << "read " << file;
        } catch (const ServiceSettings::Error& error) {
            // The right side is a std::string, so this compares text and not pointers. The whole
            // message is fixed here, with the limit spelt out as a number.
            EXPECT_EQ(error.what(), "the service settings " + file.string() +
                                        " are larger than 1048576 bytes; a settings file holds "
                                        "a few lines");
        }
    }
    EXPECT_EQ(std::filesystem::file_size(path), 200u * 1024 * 1024);
}

TEST(ServiceSettings, UnreadableSettingsAreAnError) {
    testsupport::TempFolder folder;
    // A folder where the file should be.
    std::filesystem::create_directories(folder.Path() / "settings.json");
    try {
        ServiceSettings::Load(folder.Path() / "settings.json");
        ADD_FAILURE() << "a folder was read as settings";
    } catch (const ServiceSettings::Error& error) {
        // The path exists, so this is not the missing file that gives empty values. Something
        // there that is no file must throw.
        EXPECT_NE(std::string(error.what()).find("are not a file"), std::string::npos);
    }
}

} // namespace
} // namespace platform
