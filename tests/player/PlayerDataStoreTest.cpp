#include "core/GameFixture.h"
#include "core/Vocab.h"
#include "economy/ItemAbility.h"
#include "platform/SqliteKeyValueStore.h"
#include "player/PlayerData.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace tapquest {
namespace {

constexpr int COINS = PlayerItem::CURRENCY_COINS;
constexpr int CRYSTALS = PlayerItem::CURRENCY_CRYSTALS;
constexpr int SOULS = PlayerItem::CURRENCY_SOULS;

PlayerItem& Item(int id) {
    return *PlayerData::Get().FindItem(id);
}

TEST(PlayerDataStoreTest, APurchaseWritesTheItemsLevelRankAndEveryAbilityFlag) {
    GameFixture game;
    platform::KeyValueStore& store = game.Store();
    PlayerItem& item = Item(101);

    item.IncreaseLevels(30);
    EXPECT_EQ(store.GetInt("playeritem101lvl", -1), 30);
    EXPECT_EQ(store.GetInt("playeritem101rank", -1), 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(store.GetInt("playeritem101abi" + std::to_string(i), -1), 0) << i;
    }
    EXPECT_EQ(store.GetString("player_statstat_total_item_level_ups"), "30");

    item.GetItemAbilities()[4].SetBought();
    EXPECT_EQ(store.GetInt("playeritem101abi4", -1), 1);
    item.IncreaseRank(2);
    EXPECT_EQ(store.GetInt("playeritem101rank", -1), 2);

    // Items without abilities have no ability keys.
    Item(PlayerItem::ID_TOTAL_DAMAGE_DIAMOND_ITEM).IncreaseLevels(1);
    EXPECT_EQ(store.GetInt("playeritem30lvl", -1), 1);
    EXPECT_FALSE(store.HasKey("playeritem30abi0"));
}

TEST(PlayerDataStoreTest, AnAbilityBoughtAndThenResetLoadsAsNotBought) {
    GameFixture game;
    {
        PlayerItem& item = Item(101);
        item.IncreaseLevels(50);
        item.IncreaseRank(3);
        item.GetItemAbilities()[1].SetBought();
        item.GetItemAbilities()[2].SetBought();
        item.Reset();
        EXPECT_EQ(game.Store().GetInt("playeritem101abi2", -1), 0);
    }
    game.Restart();
    const PlayerItem& item = Item(101);
    EXPECT_EQ(item.GetLevel(), 0);
    EXPECT_EQ(item.GetRank(), 3);
    for (const ItemAbility& ability : item.GetItemAbilities()) {
        EXPECT_FALSE(ability.IsBought());
    }
}

TEST(PlayerDataStoreTest, DoublesAreWrittenWithAPointInEitherLanguage) {
    for (const int lang : {Vocab::RUSSIAN, Vocab::ENGLISH}) {
        GameFixture game;
        Vocab::SetLang(lang);
        PlayerData& data = PlayerData::Get();
        data.SetCurrency(COINS, 1234.5);
        data.SetCurrency(CRYSTALS, 1e15);
        data.SetCurrency(SOULS, 123456789012345678.0);
        EXPECT_EQ(game.Store().GetString("currency0"), "1234.5") << lang;
        EXPECT_EQ(game.Store().GetString("currency1"), "1E+15") << lang;
        EXPECT_EQ(game.Store().GetString("currency2"), "1.23456789012346E+17") << lang;

        game.Restart();
        Vocab::SetLang(lang);
        EXPECT_EQ(PlayerData::Get().GetCoins(), 1234.5);
        // Only the first 15 significant digits survive.
        EXPECT_EQ(PlayerData::Get().GetCurrency(SOULS), 123456789012346000.0);
    }
}

TEST(PlayerDataStoreTest, AmountsSavedWithADecimalCommaStayReadable) {
    for (const int lang : {Vocab::RUSSIAN, Vocab::ENGLISH}) {
        GameFixture game;
        Vocab::SetLang(lang);
        game.Store().SetString("currency0", "1234,5");
        game.Store().SetString("currency1", "2,5E+20");
        game.Store().SetString("abilityacttime1", "1701604790,75");
        PlayerData& data = PlayerData::Get();
        EXPECT_EQ(data.GetCoins(), 1234.5) << lang;
        EXPECT_EQ(data.GetCurrency(CRYSTALS), 2.5e20) << lang;
        EXPECT_EQ(data.GetPlayerAbilities()[0].GetLastActiveTime(), 1701604790.75) << lang;
    }
}

TEST(PlayerDataStoreTest, BadStoredValuesLoadWithoutHarm) {
    GameFixture game;
    platform::KeyValueStore& store = game.Store();
    store.SetString("currency0", "abc");
    store.SetString("currency1", "NaN");
    store.SetString("currency2", "1e999");
    store.SetString("player_statstat_total_gold", "");
    store.SetInt("player_statstat_total_souls", 12); // an int where a double's text belongs
    store.SetString("current_game_level", "7");      // a text where an int belongs
    store.SetInt("maximum_game_level", INT_MAX);
    store.SetInt("maximum_game_level_total", -3);
    store.SetInt("dailyrewstreak", 99);
    store.SetInt("playeritem1lvl", INT_MAX);
    store.SetInt("playeritem1rank", INT_MAX);
    store.SetInt("playeritem101lvl", -5);
    store.SetInt("playeritem4lvl", INT_MAX);
    store.SetString("abilityacttime1", "1e300");
    store.SetString("abilityacttime2", "-1e300");
    store.SetString("x2rewvideo", "-Infinity");

    PlayerData& data = PlayerData::Get();
    EXPECT_EQ(data.GetCoins(), 0.0);
    EXPECT_EQ(data.GetCurrency(CRYSTALS), 0.0);
    EXPECT_EQ(data.GetCurrency(SOULS), 0.0);
    EXPECT_EQ(data.GetPlayerStat("stat_total_gold"), 0.0);
    EXPECT_EQ(data.GetPlayerStat("stat_total_souls"), 0.0);
    EXPECT_EQ(data.GetCurrentGameLevel(), 0);
    // Ints are used as they were stored.
    EXPECT_EQ(data.GetMaximumReachedLevel(), INT_MAX);
    EXPECT_EQ(data.GetMaximumReachedLevelTotal(), -3);
    EXPECT_EQ(data.GetDailyRewardStreak(), 99);
    EXPECT_EQ(Item(101).GetLevel(), -5);

    // Nothing that reads these values overflows.
    EXPECT_EQ(data.CalculateAutoClickCount(), INT_MAX);
    EXPECT_TRUE(std::isfinite(data.CalculateTotalClickBaseAttack()));
    EXPECT_LT(data.CalculateTotalAutoAttack(), 0.0);
    EXPECT_LT(data.GetX2CoinsRewardedVideoTimeLeft(), 0.0f);
    for (PlayerAbility& ability : data.GetPlayerAbilities()) {
        ability.Update();
        EXPECT_GE(ability.GetTimeToActivate(), 0);
        EXPECT_EQ(ability.GetActiveTimeLeft(), 0);
    }
    EXPECT_EQ(data.GetPlayerAbilities()[0].GetTimeToActivate(), INT_MAX);
    EXPECT_TRUE(data.GetPlayerAbilities()[1].CanActivate());
}

// A scratch folder for one test's database, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("tapquest-player-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

TEST(PlayerDataStoreTest, EveryKeySurvivesARestartOnTheSqliteStore) {
    ScratchFolder folder;
    const std::string file = folder.File("store.db");
    double activation = 0.0;
    {
        auto store = platform::SqliteKeyValueStore::Open(file);
        GameFixture game(store.get());
        PlayerData& data = PlayerData::Get();
        data.AddCurrency(COINS, 1234.5);
        data.SetCurrency(CRYSTALS, 42.0);
        data.AddCurrency(SOULS, 1.5e20);
        data.IncreasePlayerStat("stat_destroyed_bosses", 3.0);
        data.SetPlayerStat("stat_total_reincarnations", 2.0);
        data.SetDailyRewardStreak(5);
        data.SetDailyRewardAddedDay(366);
        data.SetPlayerTutorialCompleted(0);
        data.SetPlayerTutorialCompleted(9);
        data.RateGame();
        data.ActivateX2CoinsForRewardedVideo();
        data.SetPauseTime(1701604000.125);
        PlayerItem& weapon = Item(PlayerItem::ID_DAMAGE_ITEM);
        weapon.IncreaseLevels(77);
        weapon.IncreaseRank(4);
        weapon.GetItemAbilities()[3].SetBought();
        Item(124).IncreaseLevels(100);
        Item(124).GetItemAbilities()[4].SetBought();
        Item(PlayerItem::ID_REINCARNATION_CRIT_CHANCE_ITEM).IncreaseLevels(6);
        data.SetCurrentGameLevel(30);
        data.GetPlayerAbilities()[4].Activate();
        activation = data.GetPlayerAbilities()[4].GetLastActiveTime();
        data.SetCurrentGameLevel(33);
        data.SetCurrentGameLevel(31);
        store->CommitFrame();
    }

    auto store = platform::SqliteKeyValueStore::Open(file);
    GameFixture game(store.get());
    game.clock.Move(100.0);
    PlayerData& data = PlayerData::Get();
    EXPECT_EQ(data.GetCoins(), 1234.5);
    EXPECT_EQ(data.GetCurrency(CRYSTALS), 42.0);
    EXPECT_EQ(data.GetCurrency(SOULS), 1.5e20);
    EXPECT_EQ(data.GetPlayerStat("stat_total_gold"), 1234.5);
    EXPECT_EQ(data.GetPlayerStat("stat_total_souls"), 1.5e20);
    EXPECT_EQ(data.GetPlayerStat("stat_destroyed_bosses"), 3.0);
    EXPECT_EQ(data.GetPlayerStat("stat_total_reincarnations"), 2.0);
    EXPECT_EQ(data.GetPlayerStat("stat_total_item_level_ups"), 183.0);
    EXPECT_EQ(data.GetDailyRewardStreak(), 5);
    EXPECT_EQ(data.GetDailyRewardAddedDay(), 366);
    EXPECT_TRUE(data.CheckPlayerTutorial(0));
    EXPECT_FALSE(data.CheckPlayerTutorial(5));
    EXPECT_TRUE(data.CheckPlayerTutorial(9));
    EXPECT_FALSE(data.CanRate());
    EXPECT_EQ(data.GetX2CoinsRewardedVideoTimeLeft(), 500.0f);
    EXPECT_EQ(data.GetPauseTime(), 1701604000.125);
    const PlayerItem& weapon = Item(PlayerItem::ID_DAMAGE_ITEM);
    EXPECT_EQ(weapon.GetLevel(), 77);
    EXPECT_EQ(weapon.GetRank(), 4);
    EXPECT_TRUE(weapon.GetItemAbilities()[3].IsBought());
    EXPECT_FALSE(weapon.GetItemAbilities()[0].IsBought());
    EXPECT_EQ(Item(124).GetLevel(), 100);
    EXPECT_TRUE(Item(124).GetItemAbilities()[4].IsBought());
    EXPECT_EQ(Item(PlayerItem::ID_REINCARNATION_CRIT_CHANCE_ITEM).GetLevel(), 6);
    EXPECT_EQ(data.GetPlayerAbilities()[4].GetLastActiveTime(), activation);
    EXPECT_EQ(data.GetCurrentGameLevel(), 31);
    EXPECT_EQ(data.GetMaximumReachedLevel(), 33);
    EXPECT_EQ(data.GetMaximumReachedLevelTotal(), 33);
}

} // namespace
} // namespace tapquest
