/*
 * Checks the three places a log line can go: subscribers get its bare text, stderr gets warnings
 * and errors with a prefix, and a file gets each line with time and level and is rotated by size.
 * Log is used through static calls, so its settings outlast a test. Each test therefore undoes
 * what it set up, by unsubscribing, closing its file or turning the echo to stderr on again.
 */
#include "platform/Log.h"

#include "support/TempFolder.h"
#include "support/TextLines.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;

using testsupport::Lines;

TEST(LogTest, SubscribersReceiveLinesUntilTheyUnsubscribe) {
    Log::SetEchoToStderr(false);
    std::vector<std::string> seen;
    const int id = Log::Subscribe([&](const std::string& line) { seen.push_back(line); });
    Log::Write("first");
    // Unsubscribing also matters for lifetime: the callback holds a reference to seen, which ends
    // with this test.
    Log::Unsubscribe(id);
    Log::Write("second");
    Log::SetEchoToStderr(true);
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
}

TEST(LogTest, ASubscriberThatLogsIsNotCalledForItsOwnLine) {
    Log::SetEchoToStderr(false);
    int calls = 0;
    const int id = Log::Subscribe([&](const std::string&) {
        ++calls;
        // If this line came back to the same subscriber, it would log again and never stop.
        Log::Write("nested");
    });
    Log::Write("outer");
    Log::Unsubscribe(id);
    Log::SetEchoToStderr(true);
    EXPECT_EQ(calls, 1);
}

// The terminal shows what went wrong; subscribers see every line as its bare text.
TEST(LogTest, OnlyWarningsAndErrorsReachStderrUnlessItIsSilenced) {
    std::vector<std::string> seen;
    const int id = Log::Subscribe([&](const std::string& line) { seen.push_back(line); });
    testing::internal::CaptureStderr();
    Log::Write("Seed 5");
    Log::Warn("No sound device (none); the game plays silently");
    Log::Error("Kill all error boom");
    // Turning the echo off silences the terminal only; subscribers still get both lines that
    // follow.
    Log::SetEchoToStderr(false);
    Log::Warn("silenced warning");
    Log::Error("silenced error");
    Log::SetEchoToStderr(true);
    const std::string terminal = testing::internal::GetCapturedStderr();
    Log::Unsubscribe(id);
    EXPECT_EQ(terminal, "warning: No sound device (none); the game plays silently\n"
                        "error: Kill all error boom\n");
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Seed 5", "No sound device (none); the game plays silently",
                        "Kill all error boom", "silenced warning", "silenced error"}));
}

TEST(LogTest, FileLinesCarryTheUtcTimeInMillisecondsAndTheLevel) {
    const TempFolder folder;
    const fs::path path = folder.Path() / "tapquest.log";
    Log::SetEchoToStderr(false);
    const std::time_t before = std::time(nullptr);
    Log::OpenFile(path.string());
    Log::Write("Seed 5");
    Log::Warn("a warning");
    Log::Error("an error");
    Log::CloseFile();
    const std::time_t after = std::time(nullptr);
    Log::SetEchoToStderr(true);

    const std::vector<std::string> lines = Lines(TempFolder::Read(path));
    ASSERT_EQ(lines.size(), 3u);
    // Groups 1 to 6 are the date and time, 7 the level and 8 the text. The level always takes five
    // characters, so INFO and WARN are padded with a space. The milliseconds are matched but not
    // captured, which leaves whole seconds to compare with std::time.
    const std::regex stamped(R"((\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)\.\d{3}Z (.{5}) (.*))");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"INFO ", "Seed 5"}, {"WARN ", "a warning"}, {"ERROR", "an error"}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i], match, stamped)) << lines[i];
        EXPECT_EQ(match[7], expected[i].first);
        EXPECT_EQ(match[8], expected[i].second);
        std::tm utc{};
        // std::tm counts years from 1900 and months from 0.
        utc.tm_year = std::stoi(match[1]) - 1900;
        utc.tm_mon = std::stoi(match[2]) - 1;
        utc.tm_mday = std::stoi(match[3]);
        utc.tm_hour = std::stoi(match[4]);
        utc.tm_min = std::stoi(match[5]);
        utc.tm_sec = std::stoi(match[6]);
        // timegm reads the fields as UTC. mktime would take them as local time and be off by the
        // zone's offset.
        const std::time_t written = timegm(&utc);
        EXPECT_GE(written, before) << lines[i];
        EXPECT_LE(written, after) << lines[i];
    }
}

// A line of 41 bytes in the file: the 24-byte time, the level, 9 bytes of text and spaces.
std::string Numbered(int n) {
    // Padding to four digits gives every number below 10000 the same length, on which the byte
    // counts of the rotation tests rest.
    char text[16];
    std::snprintf(text, sizeof text, "line %04d", n);
    return text;
}

TEST(LogTest, TheFileIsRotatedKeepingTheNewestLinesInThreeOlderFiles) {
    const TempFolder folder;
    const fs::path path = folder.Path() / "tapquest.log";
    // What an earlier run left counts towards the first rotation.
    TempFolder::Write(path, std::string(90, 'x') + "\n");
    // The limit is exactly five lines of 41 bytes, and a file may reach it but not pass it.
    Log::OpenFile(path.string(), 205);
    for (int n = 0; n < 30; ++n) {
        Log::Write(Numbered(n));
    }
    Log::CloseFile();

    // Five lines fill a file; the earlier run's 91 bytes left room for two.
    const std::vector<std::pair<std::string, std::vector<int>>> files = {
        {".3", {12, 13, 14, 15, 16}},
        {".2", {17, 18, 19, 20, 21}},
        {".1", {22, 23, 24, 25, 26}},
        {"", {27, 28, 29}},
    };
    for (const auto& [suffix, numbers] : files) {
        const std::string text = TempFolder::Read(path.string() + suffix);
        EXPECT_LE(text.size(), 205u) << suffix;
        const std::vector<std::string> lines = Lines(text);
        ASSERT_EQ(lines.size(), numbers.size()) << suffix;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // One less than the 41 bytes in the file, as the line break is not part of the split
            // line.
            EXPECT_EQ(lines[i].size(), 40u);
            EXPECT_TRUE(lines[i].ends_with("INFO  " + Numbered(numbers[i]))) << lines[i];
        }
    }
    EXPECT_FALSE(fs::exists(path.string() + ".4"));
}

TEST(LogTest, AFileThatCannotBeRotatedGrowsOnAndSaysSo) {
    const TempFolder folder;
    const fs::path path = folder.Path() / "tapquest.log";
    // Folders in the rotated files' places: none of them can be replaced.
    for (const char* suffix : {".1", ".2", ".3"}) {
        // The file inside keeps the folder from being empty, so it can neither be overwritten by a
        // renamed file nor be removed by a plain remove.
        TempFolder::Write(path.string() + suffix + "/kept", "kept");
    }
    // Two lines take 82 bytes and a third would make 123, so rotation is first due at the third of
    // the four lines.
    Log::OpenFile(path.string(), 100);
    testing::internal::CaptureStderr();
    for (int n = 0; n < 4; ++n) {
        Log::Write(Numbered(n));
    }
    const std::string terminal = testing::internal::GetCapturedStderr();
    Log::CloseFile();
    // No line is lost although the file passes its limit, and the warning itself is not written
    // into it.
    EXPECT_EQ(Lines(TempFolder::Read(path)).size(), 4u);
    EXPECT_NE(terminal.find("warning: Cannot rotate the log file " + path.string()),
              std::string::npos)
        << terminal;
    // The failed rotation has left the contents of the folder in its way alone.
    EXPECT_EQ(TempFolder::Read(path.string() + ".1/kept"), "kept");
}

} // namespace
} // namespace platform
