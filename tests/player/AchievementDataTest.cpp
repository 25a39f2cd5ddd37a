/*
 * Drives achievements through the player's state: a test sets stats, currency, game level or item
 * levels, then asks the achievement whether its next level is reached, claims it, and reads back
 * reward, text and stored progress. Levels count from zero, so the number of levels claimed is
 * also the index of the next one. A claim shows in three places, which are compared with each
 * other: the crystals held, the reward events in the session, and the saved level. Descriptions
 * come from the vocabulary, whose language has to be set and loaded before any text is compared.
 */
#include "player/AchievementData.h"

#include "core/GameEvents.h"
#include "core/GameFixture.h"
#include "core/GameSession.h"
#include "core/Vocab.h"
#include "player/AchievementProccessor.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace tapquest {
namespace {

constexpr int COINS = PlayerItem::CURRENCY_COINS;
constexpr int CRYSTALS = PlayerItem::CURRENCY_CRYSTALS;

struct AchievementDataTest : ::testing::Test {
    // As a member it is built before the constructor's body runs and outlives the test's own code.
    GameFixture game;

    AchievementDataTest() {
        // The language is set through static calls and one test below switches to Russian, so each
        // test starts by choosing English again.
        Vocab::SetLang(Vocab::ENGLISH);
        Vocab::Load();
    }

    PlayerData& Player() { return PlayerData::Get(); }
    // Ids here start at 1 while the lookup takes a position from 0: Achievement(3) asks for entry
    // 2.
    AchievementData& Achievement(int id) {
        return Player().Achievements().GetAchievementData(id - 1);
    }
    // The reward windows asked for so far, as their amounts.
    std::vector<double> RewardWindows() {
        std::vector<double> amounts;
        GameSession::Current().Get<GameEvents>().Drain([&amounts](const GameEvents::Event& event) {
            // Events of other kinds give a null pointer here and are passed over; amounts keep the
            // order in which the events are handed out.
            if (const auto* reward = std::get_if<GameEvents::RewardToShow>(&event)) {
                EXPECT_EQ(reward->description, "Reward");
                EXPECT_EQ(reward->currency, CRYSTALS);
                amounts.push_back(reward->value);
            }
        });
        return amounts;
    }
};

TEST_F(AchievementDataTest, EachTypeMeasuresItsOwnValue) {
    struct Case {
        int id;
        const char* stat;
    };
    for (const Case c : {Case{1, "stat_destroyed_enemies"}, Case{2, "stat_taps_on_enemies"},
                         Case{6, "stat_total_item_level_ups"}, Case{7, "stat_destroyed_bosses"},
                         Case{9, "stat_total_item_abilities_bought"},
                         Case{10, "stat_total_reincarnations"}, Case{11, "stat_total_souls"}}) {
        // One below the target must not count and exactly the target must, so the comparison
        // includes the target itself. Types 3 and 8 have tests of their own.
        const double target = Achievement(c.id).GetTargetValue(0);
        Player().SetPlayerStat(c.stat, target - 1);
        EXPECT_FALSE(Achievement(c.id).IsReachedNewLevel()) << c.id;
        Player().SetPlayerStat(c.stat, target);
        EXPECT_TRUE(Achievement(c.id).IsReachedNewLevel()) << c.id;
    }
    // Tap damage and damage per second come from the items.
    EXPECT_FALSE(Achievement(4).IsCompleted(0));
    Player().FindItem(PlayerItem::ID_DAMAGE_ITEM)->IncreaseLevels(150);
    // Tap damage is polled every frame and computed afresh only every so many polls.
    for (int poll = 0; poll < 16; ++poll) {
        Player().CalculateTotalClickBaseAttack();
    }
    EXPECT_GE(Player().CalculateTotalClickBaseAttack(), 100.0);
    EXPECT_TRUE(Achievement(4).IsCompleted(0));
    // Tap damage has already passed its first target here, so this also shows that it does not
    // count towards damage per second.
    EXPECT_FALSE(Achievement(5).IsCompleted(0));
    Player().FindItem(102)->IncreaseLevels(200);
    EXPECT_GE(Player().CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_AUTO_ATTACK), 100.0);
    EXPECT_TRUE(Achievement(5).IsCompleted(0));
}

TEST_F(AchievementDataTest, CoinsHeldCountForTheGoldAchievementBeyondTheCollectedCoins) {
    Player().SetCurrency(COINS, 1000.0);
    // Setting the currency leaves the collected total at zero, so the 1000 coins held are all that
    // can satisfy the first level.
    EXPECT_EQ(Player().GetPlayerStat("stat_total_gold"), 0.0);
    EXPECT_TRUE(Achievement(3).IsReachedNewLevel());
    EXPECT_FALSE(Achievement(3).IsCompleted(1));
    Player().SetPlayerStat("stat_total_gold", 1e5);
    EXPECT_TRUE(Achievement(3).IsCompleted(1));
}

TEST_F(AchievementDataTest, TheLevelAchievementComparesWithTheCurrentLevelNotTheHighest) {
    Player().SetCurrentGameLevel(10);
    EXPECT_TRUE(Achievement(8).IsReachedNewLevel());
    Player().SetCurrentGameLevel(9);
    // The highest level stays at 10 after the step back to 9, so going by it would still report
    // the achievement as reached.
    EXPECT_EQ(Player().GetMaximumReachedLevel(), 10);
    EXPECT_FALSE(Achievement(8).IsReachedNewLevel());
}

TEST_F(AchievementDataTest, AClaimPaysAsksForTheRewardWindowAndStoresTheLevel) {
    // 1000 enemies cover the first three levels at once, yet each claim advances by just one. The
    // fourth needs 5000, so the loop's condition fails after the third.
    Player().SetPlayerStat("stat_destroyed_enemies", 1000.0);
    AchievementData& enemies = Achievement(1);
    for (int claim = 0; claim < 3; ++claim) {
        ASSERT_TRUE(enemies.IsReachedNewLevel()) << claim;
        enemies.AchieveNewLevel();
    }
    EXPECT_FALSE(enemies.IsReachedNewLevel());
    EXPECT_EQ(enemies.GetCurrentLevel(), 3);
    EXPECT_EQ(Player().GetCurrency(CRYSTALS), 5.0 + 10.0 + 15.0);
    EXPECT_EQ(RewardWindows(), (std::vector<double>{5.0, 10.0, 15.0}));
    // The key ends in the achievement's id, not its position, and the fallback of -1 tells a
    // missing entry from a stored level.
    EXPECT_EQ(game.Store().GetInt("achiev_reached_level1", -1), 3);
    EXPECT_EQ(enemies.GetCurrentLevelDescription(), "Defeat 5000 enemies");
    EXPECT_EQ(enemies.GetCurrentLevelReward(), 25);
}

TEST_F(AchievementDataTest, TheSixthDamagePerSecondLevelFollowsTheFifthAndPaysFifty) {
    // The strongest weapon, far up in level and rank, passes 10^25 damage per second.
    PlayerItem& strongest = *Player().GetWeaponItems().back();
    strongest.IncreaseLevels(1000);
    strongest.IncreaseRank(1000000);
    ASSERT_GE(Player().CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_AUTO_ATTACK), 1e25);
    AchievementData& dps = Achievement(5);
    // Setting the level directly pays nothing: only the two claims below add up, 20 + 50 = 70
    // crystals.
    dps.SetReachedLevel(4);
    ASSERT_TRUE(dps.IsReachedNewLevel());
    dps.AchieveNewLevel();
    EXPECT_TRUE(dps.IsReachedNewLevel());
    EXPECT_EQ(dps.GetCurrentLevelReward(), 50);
    EXPECT_EQ(dps.GetCurrentLevelDescription(), "Reach 10000000000 damage per second");
    dps.AchieveNewLevel();
    EXPECT_TRUE(dps.IsFullyCompleted());
    EXPECT_EQ(RewardWindows(), (std::vector<double>{20.0, 50.0}));
    EXPECT_EQ(Player().GetCurrency(CRYSTALS), 70.0);
}

TEST_F(AchievementDataTest, AFullyCompletedAchievementKeepsShowingItsLastLevel) {
    AchievementData& gold = Achievement(3);
    // Eight claimed levels leave no level at index 8, so the target level is held at 7, the last
    // one, and reward and text still have something to show.
    gold.SetReachedLevel(8);
    EXPECT_TRUE(gold.IsFullyCompleted());
    EXPECT_FALSE(gold.IsReachedNewLevel());
    EXPECT_EQ(gold.GetCurrentTargetLevel(), 7);
    EXPECT_EQ(gold.GetCurrentLevelReward(), 25);
    EXPECT_EQ(gold.GetCurrentLevelDescription(), "Collect 1E+100 coins");
}

TEST_F(AchievementDataTest, DescriptionsWriteTheTargetInFullOrWithACapitalExponent) {
    // A million is written out, as is 10000000000 in the damage test above, while 10^15 already
    // takes the exponent form.
    EXPECT_EQ(Achievement(1).GetDescription(6), "Defeat 1000000 enemies");
    EXPECT_EQ(Achievement(3).GetDescription(3), "Collect 1E+15 coins");
    EXPECT_EQ(Achievement(3).GetDescription(4), "Collect 1E+25 coins");
    Vocab::SetLang(Vocab::RUSSIAN);
    Vocab::Load();
    EXPECT_EQ(Achievement(3).GetDescription(3), "Соберите 1E+15 монет");
}

TEST_F(AchievementDataTest, AnUnknownTypeIsNeverCompletedAndHasNoText) {
    AchievementProccessor& processor = Player().Achievements();
    // The types measured above run from 1 to 11, so 12 matches none of them.
    AchievementData unknown(processor, 12, 12, 0.0, 5);
    EXPECT_FALSE(unknown.IsCompleted(0));
    EXPECT_EQ(unknown.GetDescription(0), "");
}

} // namespace
} // namespace tapquest
