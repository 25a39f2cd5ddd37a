#include "platform/Log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

TEST(LogTest, SubscribersReceiveLinesUntilTheyUnsubscribe) {
    Log::SetEchoToStderr(false);
    std::vector<std::string> seen;
    const int id = Log::Subscribe([&](const std::string& line) { seen.push_back(line); });
    Log::Write("first");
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
        Log::Write("nested");
    });
    Log::Write("outer");
    Log::Unsubscribe(id);
    Log::SetEchoToStderr(true);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace platform
