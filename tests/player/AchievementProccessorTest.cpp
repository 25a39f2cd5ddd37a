/*
 * Checks the achievement ladders that the player data holds: their targets and rewards, how
 * claimed levels reach a store and come back, what becomes of stored levels that do not fit, and
 * that a second load keeps the objects. Each test creates a GameFixture before it uses the helper
 * below, which goes through PlayerData::Get(). A claimed level is stored under
 * achiev_reached_level followed by the achievement's id, and the id is one more than the index
 * passed to GetAchievementData.
 */
#include "player/AchievementProccessor.h"

#include "core/GameFixture.h"
#include "platform/Log.h"
#include "platform/SqliteKeyValueStore.h"
#include "player/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tapquest {
namespace {

// Looked up afresh on each call, so a test that builds a second fixture does not hold on to the
// achievements of the first.
AchievementProccessor& Achievements() {
    return PlayerData::Get().Achievements();
}

// Targets are compared without tolerance. A power such as Ten(25) is not exact in a double, so
// both sides must round to the same value.
double Ten(int power) {
    return std::pow(10.0, power);
}

// One ladder of the table: (target, crystals) for each level in order.
struct Ladder {
    int id;
    std::vector<std::pair<double, int>> levels;
};

TEST(AchievementProccessorTest, TheTableHoldsTheElevenLaddersInOrder) {
    const std::vector<Ladder> table = {
        {1,
         {{100, 5}, {300, 10}, {1000, 15}, {5000, 25}, {20000, 25}, {100000, 25}, {1000000, 25}}},
        {2, {{200, 5}, {1000, 10}, {10000, 15}, {100000, 20}, {1000000, 25}}},
        {3,
         {{Ten(3), 5},
          {Ten(5), 10},
          {Ten(10), 15},
          {Ten(15), 20},
          {Ten(25), 25},
          {Ten(35), 25},
          {Ten(50), 25},
          {Ten(100), 25}}},
        {4, {{100, 5}, {Ten(3), 10}, {Ten(6), 15}, {Ten(10), 20}}},
        {5, {{100, 5}, {Ten(3), 10}, {Ten(6), 15}, {Ten(10), 20}, {Ten(25), 20}, {Ten(10), 50}}},
        {6, {{10, 5}, {30, 10}, {100, 15}, {1000, 20}, {Ten(4), 25}, {Ten(6), 25}, {Ten(10), 25}}},
        {7, {{10, 5}, {50, 10}, {500, 15}, {1000, 25}, {10000, 25}, {100000, 25}, {1000000, 25}}},
        {8, {{10, 5}, {25, 10}, {50, 15}, {100, 20}, {200, 25}, {500, 25}, {1000, 25}}},
        {9, {{25, 5}, {50, 10}, {100, 15}, {250, 20}, {500, 25}, {1000, 25}}},
        {10, {{1, 5}, {3, 10}, {10, 15}, {25, 20}, {50, 25}, {100, 25}}},
        {11, {{5, 5}, {25, 10}, {100, 15}, {1000, 20}, {5000, 25}, {10000, 25}}},
    };
    GameFixture game;
    // An ASSERT, because the loop below uses the table's size to index the loaded achievements.
    ASSERT_EQ(Achievements().GetAchievementsCount(), static_cast<int>(table.size()));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const AchievementData& achievement = Achievements().GetAchievementData(static_cast<int>(i));
        EXPECT_EQ(achievement.GetId(), table[i].id);
        EXPECT_EQ(achievement.GetType(), table[i].id);
        // Stops here on a mismatch, since the inner loop runs to the achievement's own count and
        // would read past the end of a shorter table row.
        ASSERT_EQ(achievement.GetLevelsCount(), static_cast<int>(table[i].levels.size()))
            << table[i].id;
        for (int level = 0; level < achievement.GetLevelsCount(); ++level) {
            const auto [target, reward] = table[i].levels[static_cast<std::size_t>(level)];
            EXPECT_EQ(achievement.GetTargetValue(level), target) << table[i].id << "/" << level;
            EXPECT_EQ(achievement.GetReward(level), reward) << table[i].id << "/" << level;
        }
    }
}

TEST(AchievementProccessorTest, ClaimedLevelsSurviveARestartOnTheSqliteStore) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // database.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("achievements-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "store.db").string();
    {
        // Declared before the fixture, which receives only a raw pointer, so the store is
        // destroyed after the game that uses it.
        auto store = platform::SqliteKeyValueStore::Open(file);
        GameFixture game(store.get());
        EXPECT_EQ(Achievements().GetAchievementData(2).GetCurrentLevel(), 0);
        AchievementData& gold = Achievements().GetAchievementData(2);
        gold.SetReachedLevel(3);
        // Index 2 is the achievement with id 3, so its level 3 lands under achiev_reached_level3.
        Achievements().StoreAchievement(gold);
        AchievementData& souls = Achievements().GetAchievementData(10);
        souls.SetReachedLevel(6);
        Achievements().StoreAchievement(souls);
        EXPECT_EQ(store->GetInt("achiev_reached_level3", -1), 3);
        EXPECT_EQ(store->GetInt("achiev_reached_level11", -1), 6);
        // Commits before the block closes the store, because the second block opens the same file
        // again and must find both levels there.
        store->CommitFrame();
    }
    {
        auto store = platform::SqliteKeyValueStore::Open(file);
        GameFixture game(store.get());
        std::vector<int> levels;
        for (int i = 0; i < Achievements().GetAchievementsCount(); ++i) {
            levels.push_back(Achievements().GetAchievementData(i).GetCurrentLevel());
        }
        EXPECT_EQ(levels, (std::vector<int>{0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 6}));
        // Ladder 11 has six levels, so a stored 6 completes it.
        EXPECT_TRUE(Achievements().GetAchievementData(10).IsFullyCompleted());
    }
    // The checks above are EXPECTs, so a failed one still reaches this removal.
    std::filesystem::remove_all(folder);
}

TEST(AchievementProccessorTest, StoredLevelsOutsideTheLadderAreBroughtToItsEndsAndLogged) {
    platform::MemoryKeyValueStore memory;
    memory.SetInt("achiev_reached_level1", 12);
    memory.SetInt("achiev_reached_level2", -3);
    memory.SetString("achiev_reached_level3", "not a number");
    std::vector<std::string> lines;
    // Listening starts before the game is built and ends after the first access to an achievement,
    // so the repair line is caught whichever of these steps writes it.
    const int subscription =
        platform::Log::Subscribe([&lines](const std::string& line) { lines.emplace_back(line); });
    GameFixture game(&memory);
    const AchievementData& enemies = Achievements().GetAchievementData(0);
    platform::Log::Unsubscribe(subscription);

    EXPECT_EQ(enemies.GetCurrentLevel(), 7);
    EXPECT_TRUE(enemies.IsFullyCompleted());
    // With all seven levels claimed there is no next level, and the reward read is that of the
    // last one.
    EXPECT_EQ(enemies.GetCurrentLevelReward(), 25);
    // A negative level and a text that is no number both end up as 0.
    EXPECT_EQ(Achievements().GetAchievementData(1).GetCurrentLevel(), 0);
    EXPECT_EQ(Achievements().GetAchievementData(2).GetCurrentLevel(), 0);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Repaired saved value achiev_reached_level1: read the int 12, using 7"),
              lines.end());
    // The repair is written back, so the next start reads it clean; the backup taken at start
    // keeps the value as it was.
    EXPECT_EQ(memory.GetInt("achiev_reached_level1", -1), 7);
}

TEST(AchievementProccessorTest, LoadingAgainKeepsTheSameAchievements) {
    GameFixture game;
    const AchievementData* first = &Achievements().GetAchievementData(0);
    // Changed behind the loaded achievements' back, so only the second load can bring in the 2.
    game.Store().SetInt("achiev_reached_level1", 2);
    Achievements().InitializeAndLoad();
    EXPECT_EQ(Achievements().GetAchievementsCount(), 11);
    // The address must not change, because code holding a reference from before the load would
    // otherwise be left with a dead object.
    EXPECT_EQ(&Achievements().GetAchievementData(0), first);
    EXPECT_EQ(first->GetCurrentLevel(), 2);
}

} // namespace
} // namespace tapquest
