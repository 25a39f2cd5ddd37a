#include "player/DailyRewards.h"

#include "platform/MemoryKeyValueStore.h"
#include "player/ProgressStore.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

// The daily-reward state stands on a store alone, without a game session or the rest of the
// player data.
TEST(DailyRewardsTest, TheDayAndTheStreakAreWrittenThroughAndLoadAgain) {
    platform::MemoryKeyValueStore memory;
    ProgressStore store(memory);
    DailyRewards rewards(store);
    rewards.Load();
    EXPECT_EQ(rewards.GetAddedDay(), 0);
    EXPECT_EQ(rewards.GetStreak(), 0);

    rewards.SetAddedDay(153);
    rewards.SetStreak(6);
    EXPECT_EQ(rewards.GetAddedDay(), 153);
    EXPECT_EQ(rewards.GetStreak(), 6);
    EXPECT_EQ(memory.GetInt("drewadday", -1), 153);
    EXPECT_EQ(memory.GetInt("dailyrewstreak", -1), 6);

    DailyRewards loaded(store);
    loaded.Load();
    EXPECT_EQ(loaded.GetAddedDay(), 153);
    EXPECT_EQ(loaded.GetStreak(), 6);
}

TEST(DailyRewardsTest, AnyStreakIsKeptAndTheDayIsHeldToTheYear) {
    const struct {
        int day;
        int used;
    } cases[] = {{-4, 0}, {0, 0}, {366, 366}, {367, 366}};
    for (const auto& c : cases) {
        platform::MemoryKeyValueStore memory;
        memory.SetInt("dailyrewstreak", 99);
        memory.SetInt("drewadday", c.day);
        ProgressStore store(memory);
        DailyRewards rewards(store);
        rewards.Load();
        // Every streak stands for a day of the cycle.
        EXPECT_EQ(rewards.GetStreak(), 99);
        EXPECT_EQ(rewards.GetAddedDay(), c.used) << c.day;
    }
}

} // namespace
} // namespace tapquest
