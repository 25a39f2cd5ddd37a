/*
 * Checks the player's own state, such as currencies, statistics, levels and waves, against the
 * keys it is loaded from and written to. A GameFixture brings an empty store and the first
 * PlayerData::Get() loads from it, so tests that need stored values set them between the two.
 * Changes are expected in the store right after the call, without a save step; the wave is the
 * exception and lives in memory. A restart gives new data on the same store, which shows what
 * lasts and what is lost.
 */
#include "player/PlayerData.h"

#include "core/GameFixture.h"
#include "economy/ItemAbility.h"
#include "player/PlayerStat.h"
#include "support/LogCapture.h"
#include "support/Waves.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace tapquest {
namespace {

constexpr int COINS = PlayerItem::CURRENCY_COINS;
constexpr int CRYSTALS = PlayerItem::CURRENCY_CRYSTALS;
constexpr int SOULS = PlayerItem::CURRENCY_SOULS;

TEST(PlayerDataTest, AFreshInstallStartsFromNothing) {
    GameFixture game;
    // Has to exist before the first Get, which loads the data and writes the line checked below.
    testsupport::LogCapture log;
    PlayerData& data = PlayerData::Get();

    EXPECT_TRUE(log.Contains("Loaded local player data"));
    for (const int currency : {COINS, CRYSTALS, SOULS}) {
        EXPECT_EQ(data.GetCurrency(currency), 0.0);
    }
    // Walks the game's own list, so a statistic added there is covered here without a change.
    for (const std::string& stat : PlayerStat::GetListOfStats()) {
        EXPECT_EQ(data.GetPlayerStat(stat), 0.0) << stat;
    }
    for (int slot = 0; slot < PlayerData::TUTORIAL_SLOTS; ++slot) {
        EXPECT_FALSE(data.CheckPlayerTutorial(slot)) << slot;
    }
    EXPECT_EQ(data.GetCurrentGameLevel(), 0);
    EXPECT_EQ(data.GetMaximumReachedLevel(), 0);
    EXPECT_EQ(data.GetMaximumReachedLevelTotal(), 0);
    EXPECT_EQ(data.GetCurrentWave(), 0);
    EXPECT_EQ(data.GetDailyRewardAddedDay(), 0);
    EXPECT_EQ(data.GetDailyRewardStreak(), 0);
    EXPECT_TRUE(data.CanRate());
    EXPECT_EQ(data.GetPauseTime(), 0.0);
    // Pins the size of the catalogue, so adding or removing an item means changing this number
    // too.
    EXPECT_EQ(data.GetPlayerItems().size(), 33u);
    for (const PlayerItem* item : data.GetPlayerItems()) {
        EXPECT_EQ(item->GetLevel(), 0) << item->GetId();
        EXPECT_EQ(item->GetRank(), 0) << item->GetId();
        for (const ItemAbility& ability : item->GetItemAbilities()) {
            EXPECT_FALSE(ability.IsBought()) << item->GetId();
        }
    }
    // Stops on a wrong size, because the loop below indexes up to 4.
    ASSERT_EQ(data.GetPlayerAbilities().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const PlayerAbility& ability = data.GetPlayerAbilities()[i];
        // Types count from 1 and positions from 0, so the first ability has type 1.
        EXPECT_EQ(ability.GetAbilityType(), i + 1);
        // A missing activation time reads as 0, so every ability is ready once unlocked.
        EXPECT_EQ(ability.GetLastActiveTime(), 0.0);
        EXPECT_FALSE(ability.IsUnlocked());
    }
    // Nothing is written by loading.
    EXPECT_FALSE(game.Store().HasKey("currency0"));
}

TEST(PlayerDataTest, TheLoadTakesEveryValueFromItsKey) {
    GameFixture game;
    platform::KeyValueStore& store = game.Store();
    store.SetString("currency0", "1234.5");
    store.SetString("currency1", "7");
    store.SetString("currency2", "1E+20");
    store.SetString("player_statstat_destroyed_bosses", "3");
    store.SetString("player_statstat_total_souls", "2.5");
    // This name is not on the list of statistics, so the load must pass it over and the getter
    // must give 0, not 9.
    store.SetString("player_statnot_a_listed_stat", "9");
    store.SetInt("dailyrewstreak", 4);
    store.SetInt("drewadday", 200);
    store.SetInt("player_tutorial0", 1);
    store.SetInt("player_tutorial9", 1);
    store.SetInt("rated_game", 1);
    // Holds the moment the bonus started, not its end. The fixture's clock stands 300 seconds
    // later, so 300 of the 600 seconds are left below.
    store.SetString("x2rewvideo", "1701604500");
    store.SetInt("playeritem1lvl", 12);
    store.SetInt("playeritem1rank", 2);
    store.SetInt("playeritem1abi0", 1);
    // Flag 4 is the fifth ability. It loads as bought although no level is stored for the item.
    store.SetInt("playeritem124abi4", 1);
    // Item 23 is the one looked up below as ID_REINCARNATION_ENEMY_REWARD_ITEM.
    store.SetInt("playeritem23lvl", 3);
    // Number 3 in the key is the ability at position 2 of the list.
    store.SetString("abilityacttime3", "1701604700.5");
    // The three levels differ, so a value loaded into the wrong field would show.
    store.SetInt("current_game_level", 17);
    store.SetInt("maximum_game_level", 20);
    store.SetInt("maximum_game_level_total", 120);

    PlayerData& data = PlayerData::Get();
    EXPECT_EQ(data.GetCoins(), 1234.5);
    EXPECT_EQ(data.GetCurrency(CRYSTALS), 7.0);
    EXPECT_EQ(data.GetCurrency(SOULS), 1e20);
    EXPECT_EQ(data.GetPlayerStat("stat_destroyed_bosses"), 3.0);
    EXPECT_EQ(data.GetPlayerStat("stat_total_souls"), 2.5);
    EXPECT_EQ(data.GetPlayerStat("not_a_listed_stat"), 0.0);
    EXPECT_EQ(data.GetDailyRewardStreak(), 4);
    EXPECT_EQ(data.GetDailyRewardAddedDay(), 200);
    EXPECT_TRUE(data.CheckPlayerTutorial(0));
    EXPECT_FALSE(data.CheckPlayerTutorial(1));
    EXPECT_TRUE(data.CheckPlayerTutorial(9));
    EXPECT_FALSE(data.CanRate());
    EXPECT_EQ(data.GetX2CoinsRewardedVideoTimeLeft(), 300.0f);

    const PlayerItem& weapon = *data.FindItem(PlayerItem::ID_DAMAGE_ITEM);
    EXPECT_EQ(weapon.GetLevel(), 12);
    EXPECT_EQ(weapon.GetRank(), 2);
    EXPECT_TRUE(weapon.GetItemAbilities()[0].IsBought());
    EXPECT_FALSE(weapon.GetItemAbilities()[1].IsBought());
    EXPECT_TRUE(data.FindItem(124)->GetItemAbilities()[4].IsBought());
    EXPECT_EQ(data.FindItem(PlayerItem::ID_REINCARNATION_ENEMY_REWARD_ITEM)->GetLevel(), 3);
    EXPECT_EQ(data.GetPlayerAbilities()[2].GetLastActiveTime(), 1701604700.5);
    EXPECT_EQ(data.GetCurrentGameLevel(), 17);
    EXPECT_EQ(data.GetMaximumReachedLevel(), 20);
    EXPECT_EQ(data.GetMaximumReachedLevelTotal(), 120);
}

TEST(PlayerDataTest, AddCurrencyGrowsByTheMagnitudeButCountsWithTheSign) {
    GameFixture game;
    PlayerData& data = PlayerData::Get();

    // The balance takes the size of the amount and the statistic takes it with its sign, so -5
    // gives 5 coins and a total of -5. A negative amount is therefore no way to take coins from
    // the player.
    data.AddCurrency(COINS, -5.0);
    EXPECT_EQ(data.GetCoins(), 5.0);
    EXPECT_EQ(data.GetPlayerStat("stat_total_gold"), -5.0);
    EXPECT_EQ(game.Store().GetString("currency0"), "5");
    EXPECT_EQ(game.Store().GetString("player_statstat_total_gold"), "-5");

    data.AddCurrency(SOULS, 2.5);
    EXPECT_EQ(data.GetPlayerStat("stat_total_souls"), 2.5);
    EXPECT_EQ(game.Store().GetString("currency2"), "2.5");

    // Crystals are not counted in a total, so neither of the two statistics may move.
    data.AddCurrency(CRYSTALS, 4.0);
    EXPECT_EQ(data.GetCurrency(CRYSTALS), 4.0);
    EXPECT_EQ(data.GetPlayerStat("stat_total_gold"), -5.0);
    EXPECT_EQ(data.GetPlayerStat("stat_total_souls"), 2.5);
}

TEST(PlayerDataTest, RemovingMoreThanThereIsGoesBelowZero) {
    GameFixture game;
    PlayerData& data = PlayerData::Get();
    data.SetCurrency(CRYSTALS, 3.0);
    // Having exactly the price is enough.
    EXPECT_TRUE(data.EnoughCurrency(CRYSTALS, 3.0));
    EXPECT_FALSE(data.EnoughCurrency(CRYSTALS, 3.5));

    // There is no floor at zero: 3 - 10 is kept and stored as -7. A caller that wants no debt has
    // to ask EnoughCurrency first. A negative amount found at a later load is set to 0.
    data.RemoveCurrency(CRYSTALS, 10.0);
    EXPECT_EQ(data.GetCurrency(CRYSTALS), -7.0);
    EXPECT_EQ(game.Store().GetString("currency1"), "-7");

    data.SetCurrency(COINS, 10.0);
    // The sign is dropped here as well, so removing -4 takes 4 from the 10.
    data.RemoveCoins(-4.0);
    EXPECT_EQ(data.GetCoins(), 6.0);
}

TEST(PlayerDataTest, ACurrencyIdOutsideTheListIsRefusedAndChangesNothing) {
    GameFixture game;
    PlayerData& data = PlayerData::Get();
    // The two ids just outside the valid range of 0 to 2.
    for (const int bad : {-1, 3}) {
        EXPECT_THROW(data.GetCurrency(bad), std::out_of_range);
        EXPECT_THROW(data.EnoughCurrency(bad, 0.0), std::out_of_range);
        EXPECT_THROW(data.AddCurrency(bad, 1.0), std::out_of_range);
        EXPECT_THROW(data.RemoveCurrency(bad, 1.0), std::out_of_range);
        EXPECT_THROW(data.SetCurrency(bad, 1.0), std::out_of_range);
        // The id must be refused before the write, or a key such as currency3 would stay behind in
        // the store.
        EXPECT_FALSE(game.Store().HasKey("currency" + std::to_string(bad)));
    }
    // The refused AddCurrency calls must not have been counted either.
    EXPECT_EQ(data.GetPlayerStat("stat_total_gold"), 0.0);
    EXPECT_EQ(data.GetPlayerStat("stat_total_souls"), 0.0);
}

TEST(PlayerDataTest, EnteringALevelRaisesOnlyTheMaximaThatAreLower) {
    GameFixture game;
    // Both stored maxima, 5 for the run and 6 for all time, lie below 7, so entering level 7 has
    // to raise both.
    game.Store().SetInt("maximum_game_level", 5);
    game.Store().SetInt("maximum_game_level_total", 6);
    PlayerData& data = PlayerData::Get();

    data.SetCurrentGameLevel(7);
    EXPECT_EQ(data.GetCurrentGameLevel(), 7);
    EXPECT_EQ(data.GetMaximumReachedLevel(), 7);
    EXPECT_EQ(data.GetMaximumReachedLevelTotal(), 7);
    EXPECT_EQ(game.Store().GetInt("current_game_level"), 7);
    EXPECT_EQ(game.Store().GetInt("maximum_game_level"), 7);
    EXPECT_EQ(game.Store().GetInt("maximum_game_level_total"), 7);

    // Going back moves the current level alone; the maxima stay at 7 in memory and in the store.
    data.SetCurrentGameLevel(2);
    EXPECT_EQ(data.GetCurrentGameLevel(), 2);
    EXPECT_EQ(data.GetMaximumReachedLevel(), 7);
    EXPECT_EQ(game.Store().GetInt("current_game_level"), 2);
    EXPECT_EQ(game.Store().GetInt("maximum_game_level"), 7);

    // After a reincarnation the run's maximum is below the all-time one and catches up alone.
    data.SetCurrentGameLevel(PlayerData::REINCARNATION_LEVEL);
    data.Reincarnate();
    ASSERT_EQ(data.GetMaximumReachedLevel(), 0);
    // Level 3 is above the run's maximum of 0 but below the all-time one, so only the run's
    // maximum moves.
    data.SetCurrentGameLevel(3);
    EXPECT_EQ(data.GetMaximumReachedLevel(), 3);
    EXPECT_EQ(data.GetMaximumReachedLevelTotal(), PlayerData::REINCARNATION_LEVEL);
}

TEST(PlayerDataTest, TheLastWaveIsTheTenthOrTheOnlyWaveOfABoss) {
    // Waves and levels count from 0: wave 9 is the tenth, and levels 4 and 9 are the fifth and the
    // tenth. A boss level is at its last wave from wave 0 on. Level -1 guards the arithmetic,
    // because a rule like (level + 1) % 5 == 0 alone would make it a boss level.
    const struct {
        int level;
        int wave;
        bool atMaxWave;
        bool boss;
    } cases[] = {
        {3, 8, false, false}, {3, 9, true, false},  {4, 0, true, true},
        {9, 3, true, true},   {0, 0, false, false}, {-1, 0, false, false},
    };
    GameFixture game;
    PlayerData& data = PlayerData::Get();
    for (const auto& c : cases) {
        data.SetCurrentGameLevel(c.level);
        testsupport::GoToWave(data, c.wave);
        EXPECT_EQ(data.IsAtMaxWave(), c.atMaxWave) << c.level << "/" << c.wave;
        EXPECT_EQ(data.IsAtBossLevel(), c.boss) << c.level;
    }
}

TEST(PlayerDataTest, WavesAreCountedInMemoryOnly) {
    GameFixture game;
    PlayerData& data = PlayerData::Get();
    for (int i = 0; i < 5; ++i) {
        data.IncrementWave();
    }
    EXPECT_EQ(data.GetCurrentWave(), 5);
    data.ResetWave();
    EXPECT_EQ(data.GetCurrentWave(), 0);
    EXPECT_EQ(data.GetWavesCount(), 10);
    // No level was set in this test, so a key here could only come from the wave calls.
    EXPECT_FALSE(game.Store().HasKey("current_game_level"));
}

TEST(PlayerDataTest, StatisticsAreStoredUnderTheirKeyAndUnlistedOnesAreNotLoaded) {
    GameFixture game;
    {
        PlayerData& data = PlayerData::Get();
        // An unknown statistic reads as 0 instead of failing, and the first increase then starts
        // it from there.
        EXPECT_EQ(data.GetPlayerStat("stat_custom"), 0.0);
        data.IncreasePlayerStat("stat_custom", 2.0);
        EXPECT_EQ(data.GetPlayerStat("stat_custom"), 2.0);
        EXPECT_EQ(game.Store().GetString("player_statstat_custom"), "2");

        // Without an amount the step is 1, so two calls give 2.
        data.IncreasePlayerStat("stat_taps_on_enemies");
        data.IncreasePlayerStat("stat_taps_on_enemies");
        data.SetPlayerStat("stat_destroyed_enemies", 41.5);
        EXPECT_EQ(game.Store().GetString("player_statstat_taps_on_enemies"), "2");
        EXPECT_EQ(game.Store().GetString("player_statstat_destroyed_enemies"), "41.5");
    }
    game.Restart();
    PlayerData& data = PlayerData::Get();
    EXPECT_EQ(data.GetPlayerStat("stat_taps_on_enemies"), 2.0);
    EXPECT_EQ(data.GetPlayerStat("stat_destroyed_enemies"), 41.5);
    // The store still holds 2 for it, but the load only takes listed names. A new statistic has to
    // be put on the list to last beyond a session.
    EXPECT_EQ(data.GetPlayerStat("stat_custom"), 0.0);
}

TEST(PlayerDataTest, RatingAndPauseTimeAreWrittenThrough) {
    GameFixture game;
    {
        PlayerData& data = PlayerData::Get();
        data.RateGame();
        EXPECT_FALSE(data.CanRate());
        // Rating a second time must change nothing, as the flag is set and not toggled.
        data.RateGame();
        EXPECT_FALSE(data.CanRate());
        // A quarter of a second past the fixture's clock. That is within the one second allowed
        // for stored times, so the value comes back unchanged after the restart and is not
        // repaired.
        data.SetPauseTime(1701604800.25);
        EXPECT_EQ(data.GetPauseTime(), 1701604800.25);
    }
    EXPECT_EQ(game.Store().GetInt("rated_game"), 1);
    EXPECT_EQ(game.Store().GetString("pause_time"), "1701604800.25");

    game.Restart();
    PlayerData& data = PlayerData::Get();
    EXPECT_FALSE(data.CanRate());
    EXPECT_EQ(data.GetPauseTime(), 1701604800.25);
}

TEST(PlayerDataTest, EachGameSessionHasItsOwnPlayerData) {
    GameFixture game;
    PlayerData& first = PlayerData::Get();
    // Within a session each Get returns the same object, so a reference stays good until the
    // restart.
    EXPECT_EQ(&first, &PlayerData::Get());
    first.SetCurrency(COINS, 50.0);
    testsupport::GoToWave(first, 7);
    game.Restart();
    // `first` must not be used from here on, since the restart ended the session it belonged to.
    PlayerData& second = PlayerData::Get();
    EXPECT_EQ(second.GetCoins(), 50.0);
    // The coins came back from the store, while the seven waves were only in memory and are gone.
    EXPECT_EQ(second.GetCurrentWave(), 0);
}

} // namespace
} // namespace tapquest
