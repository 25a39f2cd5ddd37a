#include "economy/LevelRules.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

TEST(LevelRulesTest, EveryFifthLevelIsABossCountingFromZero) {
    for (const int boss : {4, 9, 14, 99, 104}) {
        EXPECT_TRUE(LevelRules::IsBossLevel(boss)) << boss;
    }
    for (const int ordinary : {0, 3, 5, 8, 10, 100, -1, -6}) {
        EXPECT_FALSE(LevelRules::IsBossLevel(ordinary)) << ordinary;
    }
}

TEST(LevelRulesTest, TheLastWaveIsTheTenthOrTheOnlyWaveOfABoss) {
    EXPECT_FALSE(LevelRules::IsLastWave(3, 8));
    EXPECT_TRUE(LevelRules::IsLastWave(3, 9));
    EXPECT_TRUE(LevelRules::IsLastWave(3, 10));
    EXPECT_TRUE(LevelRules::IsLastWave(4, 0));
    EXPECT_FALSE(LevelRules::IsLastWave(0, 0));
    EXPECT_FALSE(LevelRules::IsLastWave(-1, 0));
}

// The rule was written out in three places before (the economy's "level % 5 == 4", the player
// data's "wave > 8", the frame loop's "wave > WAVES_COUNT - 2"); it gives their results for
// every level.
TEST(LevelRulesTest, GivesTheResultsOfTheFormerFormulasForEveryLevel) {
    static_assert(LevelRules::BOSS_LEVEL == 5 && LevelRules::WAVES_COUNT == 10);
    for (int level = -1000; level <= 10000; ++level) {
        ASSERT_EQ(LevelRules::IsBossLevel(level), level % 5 == 4) << level;
        for (int wave = 0; wave <= 10; ++wave) {
            ASSERT_EQ(LevelRules::IsLastWave(level, wave), wave > 8 || level % 5 == 4)
                << level << "/" << wave;
        }
    }
}

} // namespace
} // namespace tapquest
