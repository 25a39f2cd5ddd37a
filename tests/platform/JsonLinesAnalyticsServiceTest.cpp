/*
 * Drives the analytics service that writes events as lines of JSON, and reads its file back to
 * check them. Before activation, or while the file cannot be written, lines wait in a queue that
 * drops its oldest when full; the next write that succeeds takes them along in order. The clock is
 * frozen and moved by hand, so that times can be compared exactly.
 */
#include "platform/JsonLinesAnalyticsService.h"

#include "platform/WallClock.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {
namespace {

struct JsonLinesAnalyticsService_ : ::testing::Test {
    JsonLinesAnalyticsService_() { clock.Freeze(1717232400.0); }

    // Parses every line by itself. nlohmann::json::parse throws on a broken line, which fails the
    // test that called this.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(testsupport::TempFolder::Read(path));
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    // Members are built in this order and destroyed in reverse: the service needs path and clock
    // before it, and the capture, being first, outlives the service and whatever its destructor
    // logs.
    testsupport::LogCapture log;
    testsupport::TempFolder folder;
    std::filesystem::path path = folder.Path() / JsonLinesAnalyticsService::FILE_NAME;
    WallClock clock;
    JsonLinesAnalyticsService service{path, clock};
};

TEST_F(JsonLinesAnalyticsService_, EachEventIsOneJsonLineWithNameParametersAndTime) {
    service.Activate("0a1b2c3d-4e5f-6789-abcd-ef0123456789", true);
    service.ReportEvent("game_event", R"({"player_progress":"Loaded"})");
    clock.Move(12.5);
    service.ReportEvent("game_event", R"({"kill_enemy":"12"})");

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "game_event");
    // The parameters stay a string that contains JSON; they are not nested into the line as an
    // object.
    EXPECT_EQ(lines[0]["parameters"], R"({"player_progress":"Loaded"})");
    EXPECT_EQ(lines[0]["time"], 1717232400.0);
    EXPECT_EQ(lines[1]["parameters"], R"({"kill_enemy":"12"})");
    EXPECT_EQ(lines[1]["time"], 1717232412.5);
}

TEST_F(JsonLinesAnalyticsService_, EventsBeforeActivationWaitAndAreWrittenOnActivation) {
    service.ReportEvent("game_event", R"({"player_progress":"Loaded"})");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(service.Waiting(), 1u);

    // Moving the clock between report and activation makes the two possible times differ, so the
    // check below can tell which one was written.
    clock.Move(3.0);
    service.Activate("", false);

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["time"], 1717232400.0) << "dated when reported, not when written";
    EXPECT_EQ(service.Waiting(), 0u);
    EXPECT_TRUE(log.Contains("Analytics activated without a key, first activation as update: "
                             "false"));
}

TEST_F(JsonLinesAnalyticsService_, ValuesThatNeedEscapingStayOneValidLine) {
    service.Activate("", std::nullopt);
    // A raw line break in the name would split the event over two lines of the file; it has to be
    // written as an escape.
    service.ReportEvent("odd \"name\"\n", "{\"a\":\"line\\nbreak\"}");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "odd \"name\"\n");
    EXPECT_TRUE(log.Contains("first activation as update: unset"));
}

TEST_F(JsonLinesAnalyticsService_, LinesThatCannotBeWrittenWaitForTheNextWrite) {
    // The parent folder does not exist, so the file cannot be opened until the test creates the
    // folder.
    JsonLinesAnalyticsService broken(folder.Path() / "missing" / "analytics.jsonl", clock);
    broken.Activate("", true);
    broken.ReportEvent("game_event", "{}");
    EXPECT_EQ(broken.Waiting(), 1u);
    EXPECT_TRUE(log.Contains("cannot be written; 1 events wait"));

    std::filesystem::create_directories(folder.Path() / "missing");
    // This write brings out the waiting event as well, ahead of the new one, as the full text
    // below shows.
    broken.ReportEvent("game_event", R"({"b":"2"})");
    EXPECT_EQ(broken.Waiting(), 0u);
    EXPECT_EQ(testsupport::TempFolder::Read(folder.Path() / "missing" / "analytics.jsonl"),
              "{\"event\":\"game_event\",\"parameters\":\"{}\",\"time\":1717232400.0}\n"
              "{\"event\":\"game_event\",\"parameters\":\"{\\\"b\\\":\\\"2\\\"}\",\"time\":"
              "1717232400.0}\n");
}

TEST_F(JsonLinesAnalyticsService_, AtMostALimitedNumberOfLinesWait) {
    // The <= reports one event more than may wait, numbered 0 to 1000. Number 0 is dropped, so the
    // file later starts with 1.
    for (std::size_t i = 0; i <= JsonLinesAnalyticsService::MAX_WAITING; ++i) {
        service.ReportEvent("e", std::to_string(i));
    }
    EXPECT_EQ(service.Waiting(), JsonLinesAnalyticsService::MAX_WAITING);
    EXPECT_EQ(service.Dropped(), 1u);
    EXPECT_TRUE(log.Contains("Analytics events are dropped, oldest first, while more than 1000 "
                             "wait; the first: {\"event\":\"e\",\"parameters\":\"0\""));
    service.Activate("", true);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), JsonLinesAnalyticsService::MAX_WAITING);
    EXPECT_EQ(lines.front()["parameters"], "1");
}

TEST_F(JsonLinesAnalyticsService_, AFolderInPlaceOfTheFileIsLoggedOnceAndTheLossIsToldAtTheEnd) {
    // A folder with the file's own name makes every attempt to open the file fail.
    std::filesystem::create_directory(path);
    {
        JsonLinesAnalyticsService blocked(path, clock);
        blocked.Activate("", true);
        // Of 3000 events the newest 1000 wait and 2000 are dropped.
        for (std::size_t i = 0; i < 3 * JsonLinesAnalyticsService::MAX_WAITING; ++i) {
            blocked.ReportEvent("game_event", "{}");
        }
        EXPECT_EQ(blocked.Waiting(), JsonLinesAnalyticsService::MAX_WAITING);
        EXPECT_EQ(blocked.Dropped(), 2 * JsonLinesAnalyticsService::MAX_WAITING);
    }
    const std::vector<std::string> expected{
        "Analytics activated without a key, first activation as update: true, events go to " +
            path.string(),
        "Analytics file " + path.string() +
            " cannot be written; 1 events wait (told once; they are written when it can be)",
        "Analytics events are dropped, oldest first, while more than 1000 wait; the first: "
        "{\"event\":\"game_event\",\"parameters\":\"{}\",\"time\":1717232400.0}",
        "Analytics: 2000 events dropped and 1000 not written to " + path.string()};
    // Comparing the whole log shows that thousands of failed writes leave one message. The last
    // line comes from the destructor, so the inner scope has to end before this check.
    EXPECT_EQ(log.lines, expected);
}

} // namespace
} // namespace platform
