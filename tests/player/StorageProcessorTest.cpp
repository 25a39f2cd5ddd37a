/*
 * Drives the storage processor directly, without a service, by handing it lists of values as a
 * delivery would. The values carry no keys and are matched by position to the processor's key
 * list, so the tests first fix that order and then build snapshots from it. From there they follow
 * a delivery through its steps: printing, reading values as numbers, deciding whether the snapshot
 * is ahead, and merging it into the player data and the local store. A GameFixture must be alive
 * before the player data is used, and it gives a test its own session.
 */
#include "player/StorageProcessor.h"

#include "core/GameEvents.h"
#include "core/GameFixture.h"
#include "core/GameSession.h"
#include "economy/ItemAbility.h"
#include "player/PlayerData.h"
#include "support/FakeCloudSaveService.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace tapquest {
namespace {

constexpr int COINS = PlayerItem::CURRENCY_COINS;
constexpr int CRYSTALS = PlayerItem::CURRENCY_CRYSTALS;
// The name as the player data knows it. In a snapshot the same stat has the key
// player_statstat_total_reincarnations, with player_stat put in front.
const std::string REINCARNATIONS = "stat_total_reincarnations";

// Looks the processor up on every call instead of keeping a reference, because a test may build
// several fixtures in turn and the player data belongs to the current one.
StorageProcessor& Storage() {
    return PlayerData::Get().Storage();
}

// Delivers a snapshot holding `set` by key name and "0" everywhere else, as a service would.
void Deliver(const std::map<std::string, std::string>& set) {
    // Reports success and always supplies a value for every key. Tests of a failed or short
    // delivery therefore call OnDataLoaded themselves.
    Storage().OnDataLoaded(
        true, testsupport::FakeCloudSaveService::Values(Storage().GetListOfDataKeys(), set));
}

bool PlayerDataLoadedWasPosted() {
    bool posted = false;
    // Draining uses up the queued events, so ask once per delivery. The flag is or-ed with its old
    // value so that a later event of another kind does not reset it.
    GameSession::Current().Get<GameEvents>().Drain([&](const GameEvents::Event& event) {
        posted = posted || std::holds_alternative<GameEvents::PlayerDataLoaded>(event);
    });
    return posted;
}

TEST(StorageProcessorTest, TheKeyListFollowsTheSnapshotOrder) {
    GameFixture game;
    const std::vector<std::string> keys = Storage().GetListOfDataKeys();

    // The total is 25 keys ahead of the items, 191 item keys and 19 keys after them. Adding an
    // item, an ability or a stat moves everything behind it, so the offsets used below have to
    // change along with this number.
    ASSERT_EQ(keys.size(), 235u);
    const std::vector<std::string> head(keys.begin(), keys.begin() + 25);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "currency0",
                        "currency1",
                        "currency2",
                        "player_statstat_destroyed_bosses",
                        "player_statstat_destroyed_enemies",
                        "player_statstat_taps_on_enemies",
                        "player_statstat_total_gold",
                        "player_statstat_total_item_abilities_bought",
                        "player_statstat_total_item_level_ups",
                        "player_statstat_total_reincarnations",
                        "player_statstat_total_souls",
                        "drewadday",
                        "dailyrewstreak",
                        "player_tutorial0",
                        "player_tutorial1",
                        "player_tutorial2",
                        "player_tutorial3",
                        "player_tutorial4",
                        "player_tutorial5",
                        "player_tutorial6",
                        "player_tutorial7",
                        "player_tutorial8",
                        "player_tutorial9",
                        "rated_game",
                        "x2rewvideo",
                    }));
    // The first catalogue item, the damage item, has five item abilities.
    const std::vector<std::string> firstItem(keys.begin() + 25, keys.begin() + 32);
    EXPECT_EQ(firstItem,
              (std::vector<std::string>{"playeritem1lvl", "playeritem1rank", "playeritem1abi0",
                                        "playeritem1abi1", "playeritem1abi2", "playeritem1abi3",
                                        "playeritem1abi4"}));
    // The prefix check matters: player_statstat_total_item_abilities_bought and the abilityacttime
    // keys also contain "abi" but do not belong to an item. Taking the 125 ability keys from the
    // 191 item keys leaves 66 for levels and ranks.
    EXPECT_EQ(std::count_if(keys.begin(), keys.end(),
                            [](const std::string& key) {
                                return key.find("abi") != std::string::npos &&
                                       key.rfind("playeritem", 0) == 0;
                            }),
              125);
    // An item without item abilities has its level and rank only.
    const auto diamond = std::find(keys.begin(), keys.end(), "playeritem30lvl");
    ASSERT_NE(diamond, keys.end());
    EXPECT_EQ(*(diamond + 1), "playeritem30rank");
    // The key after the rank already belongs to something else. Reading it is within bounds
    // because the 19 tail keys follow the items.
    EXPECT_EQ((diamond + 2)->find("playeritem30"), std::string::npos);

    // The items fill positions 25 to 215, so the tail starts at 216 and runs to 234.
    const std::vector<std::string> tail(keys.begin() + 216, keys.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{
                  "abilityacttime1",        "abilityacttime2",          "abilityacttime3",
                  "abilityacttime4",        "abilityacttime5",          "current_game_level",
                  "maximum_game_level",     "maximum_game_level_total", "achiev_reached_level1",
                  "achiev_reached_level2",  "achiev_reached_level3",    "achiev_reached_level4",
                  "achiev_reached_level5",  "achiev_reached_level6",    "achiev_reached_level7",
                  "achiev_reached_level8",  "achiev_reached_level9",    "achiev_reached_level10",
                  "achiev_reached_level11",
              }));
}

TEST(StorageProcessorTest, SnapshotValuesReadAsNumbersAndAMissingOrBadOneAsZeroWithTheError) {
    GameFixture game;
    testsupport::LogCapture quiet;
    Deliver({{"currency0", " 1234.5 "},
             {"currency1", "abc"},
             {"currency2", "1,5"},
             {"player_statstat_total_gold", "-3.7"},
             {"player_statstat_total_souls", "1E+20"},
             {"rated_game", "0.25"},
             {"x2rewvideo", ""}});

    struct Case {
        std::string key;
        double asDouble;
        int asInt;
        bool asBool;
        std::string error;
    };
    // Spaces around a number are ignored and a comma works as the decimal point. Integers are cut
    // toward zero, so -3.7 gives -3, and 1e20 is held at INT_MAX instead of overflowing. A bool
    // comes from the full value, not the integer: 0.25 is true although it reads as 0. An empty
    // value logs an error, while a key outside the list gives zero silently.
    const std::vector<Case> cases{
        {"currency0", 1234.5, 1234, true, ""},
        {"currency1", 0.0, 0, false, "currency1 is not a number: abc"},
        {"currency2", 1.5, 1, true, ""},
        {"player_statstat_total_gold", -3.7, -3, true, ""},
        {"player_statstat_total_souls", 1e20, INT_MAX, true, ""},
        {"rated_game", 0.25, 0, true, ""},
        {"x2rewvideo", 0.0, 0, false, "x2rewvideo is not a number"},
        {"no_such_key", 0.0, 0, false, ""},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so that an error logged for one key cannot satisfy or
        // spoil the check of the next.
        testsupport::LogCapture log;
        EXPECT_DOUBLE_EQ(Storage().LoadDouble(c.key), c.asDouble) << c.key;
        EXPECT_EQ(Storage().LoadInt(c.key), c.asInt) << c.key;
        EXPECT_EQ(Storage().LoadBool(c.key), c.asBool) << c.key;
        if (c.error.empty()) {
            EXPECT_TRUE(log.lines.empty()) << c.key;
        } else {
            EXPECT_TRUE(log.Contains(c.error)) << c.key;
        }
    }
}

TEST(StorageProcessorTest, AShortSnapshotReadsItsMissingValuesAsZeroAndIsNotImported) {
    GameFixture game;
    PlayerData::Get().SetCurrency(COINS, 5.0);
    // Ten values reach exactly as far as index 9, player_statstat_total_reincarnations, which
    // therefore reads as 7. Keys from index 10 on have no value.
    std::vector<std::string> values(10, "7");
    values[0] = "900";
    testsupport::LogCapture log;
    Storage().OnDataLoaded(true, values);

    EXPECT_TRUE(log.Contains("Cloud data has 10 values for 235 keys"));
    EXPECT_EQ(Storage().LoadDouble("currency0"), 900.0);
    EXPECT_EQ(Storage().LoadDouble("current_game_level"), 0.0);
    // A listed key without a value is logged, unlike a key that is not in the list at all.
    EXPECT_TRUE(log.Contains("Cloud data has no value for current_game_level"));
    // Seven reincarnations would be a lead, but values that cannot be matched to their keys are
    // not taken.
    EXPECT_EQ(PlayerData::Get().GetCoins(), 5.0);
    // Even a delivery reported as successful does not count as loaded when its length is wrong.
    EXPECT_FALSE(PlayerData::Get().LoadedCloudData());
}

TEST(StorageProcessorTest, ADeliveryIsPrintedKeyByKey) {
    GameFixture game;
    PlayerData::Get();
    testsupport::LogCapture log;
    Deliver({{"currency0", "42"}});

    ASSERT_GE(log.lines.size(), 238u);
    EXPECT_EQ(log.lines[0], "Data Loaded True");
    EXPECT_EQ(log.lines[1], "Print loaded data");
    EXPECT_EQ(log.lines[2], "currency0 42");
    EXPECT_EQ(log.lines[3], "currency1 0");
    EXPECT_EQ(log.lines[236], "achiev_reached_level11 0");
    EXPECT_EQ(log.lines[237], "End print loaded data");
    EXPECT_TRUE(PlayerData::Get().LoadedCloudData());
}

// The snapshot is ahead on a higher current level, a higher highest level ever, or more
// reincarnations; anything else keeps the local progress, though the delivery still counts.
TEST(StorageProcessorTest, TheSnapshotIsImportedOnlyWhenItIsAhead) {
    struct Case {
        const char* name;
        int localLevel, localTotal, localReincarnations;
        std::string cloudLevel, cloudTotal, cloudReincarnations;
        bool ahead;
    };
    // All three comparisons are strict and use whole numbers. Against a local 10, 20 and 1, the
    // values 10.99, 20.5 and 1.9 are cut to 10, 20 and 1 and give no lead. One lead is enough,
    // whatever the other two say: level 3 with a highest level of 21 is ahead, and so is a second
    // reincarnation with both levels at 0. An unreadable level counts as 0.
    const std::vector<Case> cases{
        {"same progress", 10, 20, 1, "10", "20", "1", false},
        {"higher current level", 10, 20, 1, "12", "20", "1", true},
        {"higher level ever", 10, 20, 1, "3", "21", "1", true},
        {"one more reincarnation", 10, 20, 1, "0", "0", "2", true},
        {"reincarnations are truncated", 10, 20, 1, "10", "20", "1.9", false},
        {"behind on everything", 10, 20, 1, "9", "19", "0", false},
        {"levels as fractions", 10, 20, 1, "10.99", "20.5", "1", false},
        {"an unreadable level", 10, 20, 1, "twelve", "20", "1", false},
    };
    for (const Case& c : cases) {
        GameFixture game;
        PlayerData& player = PlayerData::Get();
        // The order matters. Setting the level to 20 first raises the highest level ever, and
        // going back to 10 lowers the current level but not that record.
        player.SetCurrentGameLevel(c.localTotal);
        player.SetCurrentGameLevel(c.localLevel);
        player.SetPlayerStat(REINCARNATIONS, c.localReincarnations);
        // Throws away the events queued by the setup, so that the check below sees what the
        // delivery posted.
        GameSession::Current().Get<GameEvents>().Drain([](const GameEvents::Event&) {});
        testsupport::LogCapture log;

        Deliver({{"current_game_level", c.cloudLevel},
                 {"maximum_game_level_total", c.cloudTotal},
                 {"player_statstat_total_reincarnations", c.cloudReincarnations}});

        EXPECT_EQ(log.Contains("Successfully loaded storage data"), c.ahead) << c.name;
        EXPECT_EQ(PlayerDataLoadedWasPosted(), c.ahead) << c.name;
        EXPECT_TRUE(player.LoadedCloudData()) << c.name;
        if (!c.ahead) {
            EXPECT_EQ(player.GetCurrentGameLevel(), c.localLevel) << c.name;
        }
    }
}

TEST(StorageProcessorTest, AnImportKeepsHigherLocalAmountsAndTakesTheSnapshotsLevels) {
    GameFixture game;
    PlayerData& player = PlayerData::Get();
    player.SetCurrentGameLevel(10);
    player.SetCurrency(COINS, 800.0);
    player.SetCurrency(CRYSTALS, 5.0);
    player.SetPlayerStat("stat_destroyed_enemies", 300.0);
    player.SetPlayerStat("stat_destroyed_bosses", 2.0);
    player.SetPlayerTutorialCompleted(1);
    player.RateGame();
    player.GetPlayerAbilities()[0].SetLastActiveTime(111.0);
    // Puts 111 into the store, so that the check after the import can tell a time changed in
    // memory from one that was also written.
    player.StorePlayerAbility(player.GetPlayerAbilities()[0]);
    testsupport::LogCapture quiet;

    // Level 12 against a local 10 is what puts this snapshot ahead; neither side has a
    // reincarnation.
    Deliver({{"currency0", "500"},
             {"currency1", "50"},
             {"player_statstat_destroyed_enemies", "250"},
             {"player_statstat_destroyed_bosses", "9"},
             {"player_tutorial3", "1"},
             {"rated_game", "0"},
             {"abilityacttime1", "222"},
             {"current_game_level", "12"},
             {"maximum_game_level", "11"},
             {"maximum_game_level_total", "30"},
             {"achiev_reached_level2", "3"}});

    // Currencies and stats keep the larger side: 800 coins beat 500, while 50 crystals replace 5.
    // The same rule gives 300 enemies and 9 bosses.
    EXPECT_EQ(player.GetCoins(), 800.0);
    EXPECT_EQ(player.GetCurrency(CRYSTALS), 50.0);
    EXPECT_EQ(GameSession::Current().Store().GetString("currency1"), "50");
    EXPECT_EQ(player.GetPlayerStat("stat_destroyed_enemies"), 300.0);
    EXPECT_EQ(player.GetPlayerStat("stat_destroyed_bosses"), 9.0);
    // Tutorial slots are joined: slot 1 stays completed although the snapshot has 0 for it, and
    // slot 3 is added from the snapshot.
    EXPECT_TRUE(player.CheckPlayerTutorial(1));
    EXPECT_TRUE(player.CheckPlayerTutorial(3));
    EXPECT_FALSE(player.CheckPlayerTutorial(2));
    // The rated flag is cleared in memory while the store keeps it.
    EXPECT_TRUE(player.CanRate());
    EXPECT_EQ(GameSession::Current().Store().GetInt("rated_game", 0), 1);
    // Ability times and achievement levels are taken in memory only.
    EXPECT_EQ(player.GetPlayerAbilities()[0].GetLastActiveTime(), 222.0);
    EXPECT_EQ(GameSession::Current().Store().GetString("abilityacttime1"), "111");
    // Achievements are indexed from 0 but their keys count from 1, so achiev_reached_level2 lands
    // at index 1.
    EXPECT_EQ(player.Achievements().GetAchievementData(1).GetCurrentLevel(), 3);
    // Levels are set as they are, a highest level below the current one included, and stored.
    EXPECT_EQ(player.GetCurrentGameLevel(), 12);
    EXPECT_EQ(player.GetMaximumReachedLevel(), 11);
    EXPECT_EQ(player.GetMaximumReachedLevelTotal(), 30);
    EXPECT_EQ(GameSession::Current().Store().GetInt("current_game_level", 0), 12);
    EXPECT_EQ(GameSession::Current().Store().GetInt("maximum_game_level", 0), 11);
    EXPECT_EQ(GameSession::Current().Store().GetInt("maximum_game_level_total", 0), 30);
    EXPECT_TRUE(PlayerDataLoadedWasPosted());
}

TEST(StorageProcessorTest, ALeadOfOneReincarnationReplacesItemLevelsAndRanks) {
    GameFixture game;
    PlayerData& player = PlayerData::Get();
    player.SetCurrentGameLevel(40);
    PlayerItem& item = *player.FindItem(101);
    item.IncreaseLevels(50);
    item.IncreaseRank(3);
    item.GetItemAbilities()[0].SetBought();
    testsupport::LogCapture log;

    // The level is not named here and so is delivered as 0, far below the local 40. The single
    // reincarnation, against none locally, is the whole lead.
    Deliver({{"player_statstat_total_reincarnations", "1"},
             {"playeritem101lvl", "20"},
             {"playeritem101rank", "1"},
             {"playeritem101abi2", "1"},
             {"playeritem1lvl", "7"}});

    EXPECT_TRUE(log.Contains("Parse  item data playeritem101 1"));
    // Items do not follow the larger-side rule of the currencies: level 50 drops to 20 and rank 3
    // to 1.
    EXPECT_EQ(item.GetLevel(), 20);
    EXPECT_EQ(item.GetRank(), 1);
    // A locally bought ability stays bought.
    EXPECT_TRUE(item.GetItemAbilities()[0].IsBought());
    EXPECT_FALSE(item.GetItemAbilities()[1].IsBought());
    EXPECT_TRUE(item.GetItemAbilities()[2].IsBought());
    platform::KeyValueStore& store = GameSession::Current().Store();
    // The default of -1 tells a key that was never written from one stored as 0.
    EXPECT_EQ(store.GetInt("playeritem101lvl", -1), 20);
    EXPECT_EQ(store.GetInt("playeritem101rank", -1), 1);
    // The snapshot has 0 for this ability, so the 1 shows that the merged state is stored, not the
    // delivered value.
    EXPECT_EQ(store.GetInt("playeritem101abi0", -1), 1);
    EXPECT_EQ(store.GetInt("playeritem101abi2", -1), 1);
    EXPECT_EQ(player.FindItem(PlayerItem::ID_DAMAGE_ITEM)->GetLevel(), 7);
    EXPECT_EQ(player.GetPlayerStat(REINCARNATIONS), 1.0);
    // The snapshot's levels are taken too, lower as they are.
    EXPECT_EQ(player.GetCurrentGameLevel(), 0);
}

TEST(StorageProcessorTest, AFailedDeliveryIsNeitherImportedNorTurnsTheMirrorOn) {
    GameFixture game;
    PlayerData::Get().SetCurrentGameLevel(10);
    testsupport::LogCapture log;
    // Level 12 would be a lead over the local 10, so the success flag alone keeps this snapshot
    // out. The values are still printed.
    Storage().OnDataLoaded(
        false, testsupport::FakeCloudSaveService::Values(Storage().GetListOfDataKeys(),
                                                         {{"current_game_level", "12"}}));

    EXPECT_EQ(log.lines.front(), "Data Loaded False");
    EXPECT_TRUE(log.Contains("current_game_level 12"));
    EXPECT_FALSE(log.Contains("Successfully loaded storage data"));
    EXPECT_EQ(PlayerData::Get().GetCurrentGameLevel(), 10);
    EXPECT_FALSE(PlayerData::Get().LoadedCloudData());
}

TEST(StorageProcessorTest, TheLocalValuesAreTheSaveAsASnapshotAndImportBackTheSame) {
    GameFixture game;
    PlayerData& player = PlayerData::Get();
    player.SetCurrentGameLevel(40);
    player.SetCurrency(COINS, 1.5e20);
    player.FindItem(101)->IncreaseLevels(12);
    // Puts the raised level into the save before the local values are read from it.
    player.Store(*player.FindItem(101));
    const std::vector<std::string> keys = Storage().GetListOfDataKeys();
    const std::vector<std::string> values = Storage().LocalValues();
    ASSERT_EQ(values.size(), keys.size());
    // Finds a value through the position of its key, as both lists have the same order. The key
    // must be in the list; otherwise find returns the end and the index is past the last value.
    const auto valueOf = [&](const std::string& key) {
        return values[static_cast<std::size_t>(std::find(keys.begin(), keys.end(), key) -
                                               keys.begin())];
    };
    EXPECT_EQ(valueOf("currency0"), "1.5E+20");
    EXPECT_EQ(valueOf("current_game_level"), "40");
    EXPECT_EQ(valueOf("playeritem101lvl"), "12");
    // An empty result means that no fault was found, so the processor accepts its own output as an
    // import.
    EXPECT_EQ(Storage().FindImportFault(values), std::nullopt);
}

TEST(StorageProcessorTest, AnExplicitImportMergesASnapshotBehindTheLocalProgressToo) {
    GameFixture game;
    PlayerData& player = PlayerData::Get();
    player.SetCurrentGameLevel(50);
    player.SetCurrency(COINS, 1000.0);
    testsupport::LogCapture quiet;
    // Level 10 against a local 50 and no reincarnations: delivered by the service, this snapshot
    // would be ignored. Asking for the import explicitly skips that comparison.
    std::vector<std::string> values = testsupport::FakeCloudSaveService::Values(
        Storage().GetListOfDataKeys(),
        {{"current_game_level", "10"}, {"currency0", "5"}, {"playeritem1lvl", "7"}});
    ASSERT_FALSE(Storage().FindImportFault(values));

    // The list is moved into the call, so the fault check has to come first and the values must
    // not be used afterwards.
    Storage().ImportExplicitly(std::move(values));

    // Behind as it is, the snapshot's level and items are taken; the coins only grow.
    EXPECT_EQ(player.GetCurrentGameLevel(), 10);
    EXPECT_EQ(player.FindItem(PlayerItem::ID_DAMAGE_ITEM)->GetLevel(), 7);
    EXPECT_EQ(player.GetCurrency(COINS), 1000.0);
    EXPECT_EQ(GameSession::Current().Store().GetInt("current_game_level", -1), 10);
    EXPECT_FALSE(player.LoadedCloudData()) << "an import does not turn the mirror on";
}

} // namespace
} // namespace tapquest
