/*
 * Checks that the player data comes back from the key-value store as it was written, and that
 * damaged values are replaced while loading. The tests either change the data through PlayerData
 * or put raw values in the store, then read the data and the stored form. PlayerData::Get() does
 * the load on its first call in a session, so raw values and the log capture have to be in place
 * before it. The SQLite tests use a scratch file that is closed and opened again, while the others
 * stay on the fixture's own store.
 */
#include "core/GameFixture.h"
#include "core/StoredNumber.h"
#include "core/Tools.h"
#include "core/Vocab.h"
#include "economy/ItemAbility.h"
#include "economy/LevelRules.h"
#include "platform/SqliteKeyValueStore.h"
#include "player/PlayerData.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <variant>

namespace tapquest {
namespace {

constexpr int COINS = PlayerItem::CURRENCY_COINS;
constexpr int CRYSTALS = PlayerItem::CURRENCY_CRYSTALS;
constexpr int SOULS = PlayerItem::CURRENCY_SOULS;

// Looks the item up in the current session on each call. A reference taken before a restart
// belongs to the old data and has to be fetched again.
PlayerItem& Item(int id) {
    return *PlayerData::Get().FindItem(id);
}

TEST(PlayerDataStoreTest, APurchaseWritesTheItemsLevelRankAndEveryAbilityFlag) {
    GameFixture game;
    platform::KeyValueStore& store = game.Store();
    PlayerItem& item = Item(101);

    item.IncreaseLevels(30);
    // The default of -1 tells a missing key from a stored 0, which matters for the rank and the
    // flags below.
    EXPECT_EQ(store.GetInt("playeritem101lvl", -1), 30);
    EXPECT_EQ(store.GetInt("playeritem101rank", -1), 0);
    // Buying levels writes the whole item, so the five flags are there as zeros although no
    // ability was bought.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(store.GetInt("playeritem101abi" + std::to_string(i), -1), 0) << i;
    }
    // Statistics are kept as text, unlike the ints of the item.
    EXPECT_EQ(store.GetString("player_statstat_total_item_level_ups"), "30");

    // From here on there is one change at a time, so the flag and then the rank must each reach
    // the store by its own call.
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
        // The inner scope ends this reference before the restart puts new data in place of the
        // old.
        PlayerItem& item = Item(101);
        item.IncreaseLevels(50);
        item.IncreaseRank(3);
        item.GetItemAbilities()[1].SetBought();
        item.GetItemAbilities()[2].SetBought();
        // Reset takes back the levels and the bought abilities but not the rank: 50 levels become
        // 0 and rank 3 stays.
        item.Reset();
        // The flag has to be overwritten with 0. A 1 left in the store would give the ability back
        // at the next start.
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
    // Both languages must give the same text, since a save written in one has to be readable after
    // a switch to the other.
    for (const int lang : {Vocab::RUSSIAN, Vocab::ENGLISH}) {
        GameFixture game;
        Vocab::SetLang(lang);
        PlayerData& data = PlayerData::Get();
        data.SetCurrency(COINS, 1234.5);
        data.SetCurrency(CRYSTALS, 1e15);
        data.SetCurrency(SOULS, 123456789012345678.0);
        EXPECT_EQ(game.Store().GetString("currency0"), "1234.5") << lang;
        EXPECT_EQ(game.Store().GetString("currency1"), "1E+15") << lang;
        // The amount has 18 digits. The first 15 are 123456789012345, and the 678 behind them
        // rounds the last one up to 6.
        EXPECT_EQ(game.Store().GetString("currency2"), "1.23456789012346E+17") << lang;

        game.Restart();
        // Set again before the first Get of the new session, so that the load runs in the language
        // under test too.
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
        // Put in the store before the data is loaded, with the comma both in a plain number and in
        // one with an exponent.
        game.Store().SetString("currency0", "1234,5");
        game.Store().SetString("currency1", "2,5E+20");
        game.Store().SetString("abilityacttime1", "1701604790,75");
        PlayerData& data = PlayerData::Get();
        EXPECT_EQ(data.GetCoins(), 1234.5) << lang;
        EXPECT_EQ(data.GetCurrency(CRYSTALS), 2.5e20) << lang;
        // The keys count abilities from 1 and the list counts from 0, so abilityacttime1 belongs
        // to the first entry.
        EXPECT_EQ(data.GetPlayerAbilities()[0].GetLastActiveTime(), 1701604790.75) << lang;
    }
}

// One damaged key of a save, as a hand edit or another tool leaves it: what the player data
// uses instead, and the log line that says so.
struct Damage {
    const char* key;
    // The alternative held decides how the value is stored, as an int or as text, which may differ
    // from the form the key normally has.
    std::variant<int, std::string> stored;
    // A plain function pointer, so a row can name the reader that fits its key. It returns a
    // double, which lets one comparison serve amounts, levels and flags.
    double (*read)(PlayerData&);
    // What `read` must return both in the session that makes the repair and in the one after it.
    double used;
    const char* read_as; // the value read, as the log line names it
    const char* used_as; // the value used, as the log line names it and the store keeps it
};

double Level(PlayerData& data) {
    return data.GetCurrentGameLevel();
}
double MaxLevel(PlayerData& data) {
    return data.GetMaximumReachedLevel();
}
double MaxLevelTotal(PlayerData& data) {
    return data.GetMaximumReachedLevelTotal();
}
double Coins(PlayerData& data) {
    return data.GetCoins();
}
double Crystals(PlayerData& data) {
    return data.GetCurrency(CRYSTALS);
}
double Souls(PlayerData& data) {
    return data.GetCurrency(SOULS);
}
double TotalGold(PlayerData& data) {
    return data.GetPlayerStat("stat_total_gold");
}
// The item readers go through Item() and take the parameter only to fit the function type in the
// table.
double WeaponLevel(PlayerData& /*data*/) {
    return Item(PlayerItem::ID_DAMAGE_ITEM).GetLevel();
}
double WeaponRank(PlayerData& /*data*/) {
    return Item(PlayerItem::ID_DAMAGE_ITEM).GetRank();
}
double AutoItemLevel(PlayerData& /*data*/) {
    return Item(101).GetLevel();
}
double CappedItemLevel(PlayerData& /*data*/) {
    return Item(PlayerItem::ID_AUTO_CLICK_REWARDED_DIAMOND_ITEM).GetLevel();
}
double WeaponAbilityBought(PlayerData& /*data*/) {
    return Item(PlayerItem::ID_DAMAGE_ITEM).GetItemAbilities()[0].IsBought() ? 1.0 : 0.0;
}
double Rated(PlayerData& data) {
    // CanRate() says the opposite of having rated, so the two results are swapped.
    return data.CanRate() ? 0.0 : 1.0;
}
double Tutorial0(PlayerData& data) {
    return data.CheckPlayerTutorial(0) ? 1.0 : 0.0;
}
double AddedDay(PlayerData& data) {
    return data.GetDailyRewardAddedDay();
}

// Numbers out of range move to the nearest bound, and a value of the other stored type keeps its
// meaning but is still logged. An int key cuts a fraction, 7.9 to 7. Text that gives no number,
// such as "abc", "NaN" or "1e999", becomes 0, while "Infinity" becomes the largest double. A new
// row needs the exact log wording too, as the test compares the entire line.
const Damage DAMAGED_SAVES[] = {
    // A negative level crashed every start; the 64-bit 4294967294 reaches the game as its low
    // 32 bits, -2.
    {"current_game_level", -2, Level, 0, "the int -2", "0"},
    {"current_game_level", -1, Level, 0, "the int -1", "0"},
    {"current_game_level", INT_MIN, Level, 0, "the int -2147483648", "0"},
    {"current_game_level", INT_MAX, Level, LevelRules::MAX_LEVEL, "the int 2147483647", "100000"},
    {"current_game_level", "9223372036854775807", Level, LevelRules::MAX_LEVEL,
     "the text \"9223372036854775807\"", "100000"},
    {"current_game_level", "7", Level, 7, "the text \"7\"", "7"},
    {"current_game_level", "7.9", Level, 7, "the text \"7.9\"", "7"},
    {"maximum_game_level", -5, MaxLevel, 0, "the int -5", "0"},
    {"maximum_game_level_total", 100001, MaxLevelTotal, LevelRules::MAX_LEVEL, "the int 100001",
     "100000"},
    {"currency0", 500, Coins, 500, "the int 500", "500"},
    {"currency0", "abc", Coins, 0, "the text \"abc\"", "0"},
    {"currency0", "-5", Coins, 0, "the text \"-5\"", "0"},
    {"currency1", "Infinity", Crystals, DBL_MAX, "the text \"Infinity\"",
     "1.7976931348623157E+308"},
    {"currency2", "NaN", Souls, 0, "the text \"NaN\"", "0"},
    {"currency2", "1e999", Souls, 0, "the text \"1e999\"", "0"},
    {"player_statstat_total_gold", 12, TotalGold, 12, "the int 12", "12"},
    {"player_statstat_total_gold", "x\ny", TotalGold, 0, "the text \"x\\x0Ay\"", "0"},
    {"playeritem1lvl", -1, WeaponLevel, 0, "the int -1", "0"},
    {"playeritem1lvl", INT_MAX, WeaponLevel, LevelRules::MAX_LEVEL, "the int 2147483647", "100000"},
    {"playeritem101lvl", "12", AutoItemLevel, 12, "the text \"12\"", "12"},
    {"playeritem4lvl", 31, CappedItemLevel, 30, "the int 31", "30"}, // its maximum is 30
    {"playeritem1rank", -1, WeaponRank, 0, "the int -1", "0"},
    {"playeritem1abi0", 5, WeaponAbilityBought, 1, "the int 5", "1"},
    {"rated_game", "1", Rated, 1, "the text \"1\"", "1"},
    {"player_tutorial0", -1, Tutorial0, 0, "the int -1", "0"},
    {"drewadday", 400, AddedDay, 366, "the int 400", "366"},
};

TEST(PlayerDataStoreTest, DamagedSavesAreRepairedWithOneLineEach) {
    for (const Damage& c : DAMAGED_SAVES) {
        // A session for each row, so that one damaged key is the only thing in the store.
        GameFixture game;
        // Held as the concrete type, because Find below returns the raw stored value with its
        // type.
        platform::MemoryKeyValueStore& store = game.memory_;
        // get_if gives null when the row holds text, so this picks the setter for the stored type.
        if (const int* whole = std::get_if<int>(&c.stored)) {
            store.SetInt(c.key, *whole);
        } else {
            store.SetString(c.key, std::get<std::string>(c.stored));
        }
        // The capture has to start before the Get on the next line, because loading is what writes
        // the repair lines.
        testsupport::LogCapture log;
        PlayerData& data = PlayerData::Get();
        EXPECT_EQ(c.read(data), c.used) << c.key << " " << c.read_as;

        // A line break inside a stored text is expected as \x0A, so a repair stays one line of the
        // log.
        const std::string line = std::string("Repaired saved value ") + c.key + ": read " +
                                 c.read_as + ", using " + c.used_as;
        // This exact line must come once, and the count after it allows no second repair: a
        // damaged key must not drag its neighbours along.
        EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), line), 1) << line;
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& l) { return l.starts_with("Repaired"); }),
                  1)
            << line;
        // Written back in the key's own form, so the next start reads it clean.
        const platform::MemoryKeyValueStore::Value* kept = store.Find(c.key);
        ASSERT_NE(kept, nullptr);
        // Either type is turned into text, so this compares the value alone. The type is covered
        // by the restart below, since a value kept in the wrong type would be logged as a repair
        // again.
        const std::string keptText = std::holds_alternative<int>(*kept)
                                         ? std::to_string(std::get<int>(*kept))
                                         : std::get<std::string>(*kept);
        EXPECT_EQ(keptText, c.used_as) << c.key;
        // Emptied so that the lines of the first load do not count against the second.
        log.lines.clear();
        game.Restart();
        EXPECT_EQ(c.read(PlayerData::Get()), c.used) << c.key;
        EXPECT_FALSE(log.Contains("Repaired")) << c.key;
    }
}

TEST(PlayerDataStoreTest, StoredTimesAfterNowAreReadAsNow) {
    // Two finite numbers far beyond the clock and an infinite one; all three must end at the same
    // limit.
    for (const char* stored : {"1e308", "Infinity", "1E+300"}) {
        GameFixture game;
        game.memory_.SetString("abilityacttime1", stored);
        game.memory_.SetString("x2rewvideo", stored);
        game.memory_.SetString("pause_time", stored);
        // A highest level of 30, so that a low level is not what holds the ability back when
        // CanActivate is asked below.
        game.memory_.SetInt("maximum_game_level", 30);
        testsupport::LogCapture log;
        PlayerData& data = PlayerData::Get();
        // The limit is one second past this moment, not the moment itself. The exact comparisons
        // rely on the fixture's clock standing still until it is moved.
        const double now = Tools::GetTotalSeconds();
        // The pause time is read when the game comes back, not at the load.
        EXPECT_EQ(data.GetPauseTime(), now + 1.0) << stored;
        for (const char* key : {"abilityacttime1", "x2rewvideo", "pause_time"}) {
            EXPECT_TRUE(log.Contains(std::string("Repaired saved value ") + key +
                                     ": read the text \"" + stored + "\", using " +
                                     StoredNumber::Format(now + 1.0)))
                << key << " " << stored;
        }
        PlayerAbility& ability = data.GetPlayerAbilities()[0];
        ability.Update();
        // Never ready was the fault: at most one full cooldown and video from now.
        EXPECT_LE(ability.GetTimeToActivate(), PlayerAbility::COOLDOWN_SECONDS) << stored;
        // 600 seconds is the full length of the bonus: the restart test activates it, lets 100
        // seconds pass and reads 500.
        EXPECT_LE(data.GetX2CoinsRewardedVideoTimeLeft(), 600.0f) << stored;
        // The repaired activation time lies one second ahead, so the ability is ready after the
        // cooldown plus that second.
        game.clock.Move(PlayerAbility::COOLDOWN_SECONDS + 1.0);
        game.Play(1.5);
        data.FollowWallClock();
        EXPECT_TRUE(ability.CanActivate()) << stored;
        EXPECT_FALSE(data.IsX2CoinsRewardedVideoActive()) << stored;
    }
}

// A scratch folder for one test's database, removed afterwards.
class ScratchFolder {
public:
    // The process id and the test's name are in the path, so tests run side by side in several
    // processes do not share a folder. GoogleTest has a current test only while one is running, so
    // make this object inside a test body.
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("tapquest-player-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // An earlier run that was cut short may have left a folder of the same name, and its
        // database would otherwise be opened as this test's own.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    // Declare the folder before the stores that use it. Locals are destroyed in reverse order, so
    // the stores are then closed before their files go.
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

TEST(PlayerDataStoreTest, EveryKeySurvivesARestartOnTheSqliteStore) {
    ScratchFolder folder;
    const std::string file = folder.File("store.db");
    // Kept outside the block, because the data it is read from is gone when the file is opened
    // again.
    double activation = 0.0;
    {
        // The fixture is given a raw pointer, so the store is declared first and outlives it. The
        // end of the block ends the session and closes the file for the second Open.
        auto store = platform::SqliteKeyValueStore::Open(file);
        GameFixture game(store.get());
        PlayerData& data = PlayerData::Get();
        // Added and not set, because adding also counts towards stat_total_gold, which is checked
        // below. The crystals have no such total and are simply set.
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
        // The abilities are locked on level 0, so a level is reached before the fifth one is
        // activated.
        data.SetCurrentGameLevel(30);
        data.GetPlayerAbilities()[4].Activate();
        activation = data.GetPlayerAbilities()[4].GetLastActiveTime();
        // Up to 33 and back to 31, so that the current level and the maxima differ and a mix-up of
        // their keys would show.
        data.SetCurrentGameLevel(33);
        data.SetCurrentGameLevel(31);
        store->CommitFrame();
    }

    auto store = platform::SqliteKeyValueStore::Open(file);
    GameFixture game(store.get());
    // Lets 100 seconds pass between the sessions, which leaves 500 of the 600 seconds of the coin
    // bonus.
    game.clock.Move(100.0);
    testsupport::LogCapture log;
    PlayerData& data = PlayerData::Get();
    // A save the game wrote itself needs no repair.
    EXPECT_FALSE(log.Contains("Repaired")) << log.lines.front();
    EXPECT_EQ(data.GetCoins(), 1234.5);
    EXPECT_EQ(data.GetCurrency(CRYSTALS), 42.0);
    EXPECT_EQ(data.GetCurrency(SOULS), 1.5e20);
    EXPECT_EQ(data.GetPlayerStat("stat_total_gold"), 1234.5);
    EXPECT_EQ(data.GetPlayerStat("stat_total_souls"), 1.5e20);
    EXPECT_EQ(data.GetPlayerStat("stat_destroyed_bosses"), 3.0);
    EXPECT_EQ(data.GetPlayerStat("stat_total_reincarnations"), 2.0);
    // The levels bought on all three items count together: 77 + 100 + 6 = 183.
    EXPECT_EQ(data.GetPlayerStat("stat_total_item_level_ups"), 183.0);
    EXPECT_EQ(data.GetDailyRewardStreak(), 5);
    // 366 is the highest day that is kept as it stands; the table above shows 400 being cut down
    // to it.
    EXPECT_EQ(data.GetDailyRewardAddedDay(), 366);
    EXPECT_TRUE(data.CheckPlayerTutorial(0));
    // A slot between the two completed ones, which shows that a slot does not stand for those
    // below or above it.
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

// The same repairs on the save file itself, with the column types a hand edit in a SQLite tool
// leaves: INTEGER coins, a TEXT level, a REAL time.
TEST(PlayerDataStoreTest, ValuesOfTheOtherSqliteTypeAreReadByTheirMeaning) {
    ScratchFolder folder;
    const std::string file = folder.File("store.db");
    {
        // This first session makes the file with its kv table, which the SQL below needs, and
        // leaves a level of 3 that the SQL then overwrites.
        auto store = platform::SqliteKeyValueStore::Open(file);
        GameFixture game(store.get());
        PlayerData::Get().SetCurrentGameLevel(3);
        store->Save();
    }
    sqlite3* db = nullptr;
    // Opened without the create flag, so a missing file fails here instead of turning into an
    // empty database.
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // The values are spelled in the types the test is about: 500 without quotes is an INTEGER, '7'
    // is TEXT and 1e308 is a REAL. OR REPLACE is there for the rows the first session already
    // wrote, such as current_game_level.
    EXPECT_EQ(sqlite3_exec(db,
                           "INSERT OR REPLACE INTO kv VALUES ('currency0', 500), "
                           "('current_game_level', '7'), ('maximum_game_level', '7'), "
                           "('playeritem1rank', -1), ('abilityacttime1', 1e308), "
                           "('currency1', 5000000000), ('maximum_game_level_total', 4294967294)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the store opens the file, so the game's connection does not share it with this
    // one.
    sqlite3_close_v2(db);

    auto store = platform::SqliteKeyValueStore::Open(file);
    GameFixture game(store.get());
    testsupport::LogCapture log;
    PlayerData& data = PlayerData::Get();
    EXPECT_EQ(data.GetCoins(), 500.0);
    // INTEGERs past the int range are the numbers they spell, not their low 32 bits.
    EXPECT_EQ(data.GetCurrency(PlayerItem::CURRENCY_CRYSTALS), 5e9);
    // Taken as 4294967294 the value is above the range and is cut to the highest level; taken as
    // -2 it would have given 0.
    EXPECT_EQ(data.GetMaximumReachedLevelTotal(), LevelRules::MAX_LEVEL);
    EXPECT_EQ(data.GetCurrentGameLevel(), 7);
    EXPECT_EQ(data.GetMaximumReachedLevel(), 7);
    EXPECT_EQ(Item(PlayerItem::ID_DAMAGE_ITEM).GetRank(), 0);
    // A time of 1e308 lies after now, so it is drawn back to the limit of one second past the
    // clock.
    EXPECT_EQ(data.GetPlayerAbilities()[0].GetLastActiveTime(), Tools::GetTotalSeconds() + 1.0);
    // Each text is only the start of what may follow. The last one stops before the time used,
    // because that depends on the clock, and it shows that a REAL is logged as text.
    for (const char* line : {"currency0: read the int 500, using 500",
                             "current_game_level: read the text \"7\", using 7",
                             "playeritem1rank: read the int -1, using 0",
                             "abilityacttime1: read the text \"1.0e+308\", using "}) {
        EXPECT_TRUE(log.Contains(std::string("Repaired saved value ") + line)) << line;
    }
}

} // namespace
} // namespace tapquest
