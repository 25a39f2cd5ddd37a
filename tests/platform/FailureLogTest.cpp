/*
 * Checks that a failure log writes each distinct failure once and counts the ones it holds back,
 * reading the written lines through a LogCapture.
 */
#include "platform/FailureLog.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

TEST(FailureLog, EachFailureIsWrittenOnceWhateverItsChangingDetails) {
    testsupport::LogCapture log;
    FailureLog failures;
    EXPECT_TRUE(failures.Write("disk", "cannot write: 1 waits"));
    // Same key as the call before but another text, so the key alone makes it a repeat.
    EXPECT_FALSE(failures.Write("disk", "cannot write: 2 wait"));
    EXPECT_TRUE(failures.Write("same line"));
    EXPECT_FALSE(failures.Write("same line"));
    EXPECT_TRUE(failures.Write("another line"));
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"cannot write: 1 waits", "same line", "another line"}));
    EXPECT_EQ(failures.Silenced(), 2u);
}

TEST(FailureLog, PastItsLimitOneLineSaysLaterFailuresGoUnlogged) {
    testsupport::LogCapture log;
    FailureLog failures;
    for (std::size_t i = 0; i < FailureLog::MAX_KEYS + 10; ++i) {
        failures.Write("failure " + std::to_string(i));
    }
    failures.Write("failure 0");
    ASSERT_EQ(log.lines.size(), FailureLog::MAX_KEYS + 1);
    EXPECT_EQ(log.lines.back(),
              "More than 256 different failures; later ones are not logged in this run");
    // Failures 256 to 265 are ten over the limit, and the repeated "failure 0" makes eleven.
    EXPECT_EQ(failures.Silenced(), 11u);
}

} // namespace
} // namespace platform
