/*
 * Plays the real game scene through the shared fixture and checks the JSON that the game adds to
 * the state dump. The constructor attaches the game's fields to the dump once, and Dump then
 * builds a new snapshot from the engine at each call. Tests therefore change the game, advance
 * frames where needed, and dump again; a Json kept from earlier does not follow the game.
 * Comparisons against dumped text fix the order of keys as well as their values.
 */
#include "app/GameStateDump.h"

#include "app/StateDump.h"
#include "content/ShopTemplates.h"
#include "economy/Economics.h"
#include "game/GameSceneFixture.h"
#include "ui/ItemShop.h"

namespace tapquest {
namespace {

struct GameStateDumpTest : GameSceneFixture {
    StateDump dump;

    GameStateDumpTest() { GameStateDump::AddTo(dump); }

    StateDump::Json Dump() { return dump.Build(engine); }
};

TEST_F(GameStateDumpTest, AFreshGameShowsLevelZeroAndItsFirstEnemy) {
    LoadGame();
    const StateDump::Json json = Dump();
    EXPECT_EQ(json["level"], 0);
    EXPECT_EQ(json["maxLevel"], 0);
    EXPECT_EQ(json["maxLevelTotal"], 0);
    EXPECT_EQ(json["wave"], 0);
    EXPECT_EQ(json["currencies"].dump(), R"({"coins":0.0,"crystals":0.0,"souls":0.0})");
    EXPECT_EQ(json["enemy"]["health"], Economics::CalculateEnemyHealth(0, true));
    EXPECT_EQ(json["enemy"]["baseHealth"], Economics::CalculateEnemyHealth(0, true));
    EXPECT_EQ(json["enemy"]["golden"], Enemy().IsGolden());
    EXPECT_EQ(json["windows"].dump(), "[]");
    EXPECT_EQ(json["hiddenWindows"].dump(), "[]");
    EXPECT_EQ(json["stats"]["stat_destroyed_enemies"], 0.0);
    EXPECT_EQ(json["stats"].size(), 8u);
    EXPECT_EQ(json["items"].size(), Player().GetPlayerItems().size());
    EXPECT_EQ(json["abilities"][0].dump(),
              R"({"type":1,"unlocked":false,"active":false,"timeToActivate":0})");
    EXPECT_EQ(json["droppedCoins"], 0);
    // The game's fields sit between the frame and the engine's counts.
    EXPECT_EQ(json.begin().key(), "frame");
    EXPECT_EQ((++json.begin()).key(), "level");
    // The last entry is the engine's tween count, so fields added by the game must not end up
    // after it.
    EXPECT_EQ(json.back(), engine.Tweens().ActiveCount());
}

TEST_F(GameStateDumpTest, TheDailyRewardAndThePauseTimeAreTheStoredOnes) {
    ForgetDailyReward();
    LoadGame();
    const int today = Tools::GetDayN();
    // With the stored reward forgotten, loading the game starts a streak of one dated today.
    EXPECT_EQ(Dump()["daily"].dump(), R"({"streak":1,"day":)" + std::to_string(today) + "}");
    EXPECT_EQ(Dump()["pauseTime"], 0.0);
    engine.Pause(true);
    EXPECT_EQ(Dump()["pauseTime"], Tools::GetTotalSeconds());
    EXPECT_GT(Dump()["pauseTime"], 0.0);
}

TEST_F(GameStateDumpTest, TheMultiplierFollowsTheShopButton) {
    LoadGame();
    EXPECT_EQ(Dump()["multiplier"], 1);
    TapObject(ShopTemplates::MULTIPLIER);
    EXPECT_EQ(Dump()["multiplier"], 10);
    // Crystal items are bought one at a time: their tab sets the button back to one.
    TapObject(ShopTemplates::TAB_NAMES[ItemShop::STATE_SUPPORT]);
    EXPECT_EQ(Dump()["multiplier"], 1);
}

TEST_F(GameStateDumpTest, ABossWinShowsTheRewardWindowTheCrystalsAndTheCoins) {
    Player().SetCurrentGameLevel(4);
    LoadGame();
    // Loading has already run one frame of the fight, so the timer is one frame short of its full
    // length.
    EXPECT_FLOAT_EQ(Dump()["bossTimer"].get<float>(), Logic::BOSS_TIMER - float(FRAME));
    Enemy().Damage(Enemy().GetHealth(), false);
    Frame();
    StateDump::Json json = Dump();
    EXPECT_EQ(json["windows"].dump(), R"(["WindowReward"])");
    EXPECT_EQ(json["currencies"]["crystals"], 3.0);
    EXPECT_GE(json["droppedCoins"], 1);
    EXPECT_EQ(json["stats"]["stat_destroyed_bosses"], 1.0);

    // A deactivated window moves from "windows" to "hiddenWindows" instead of dropping out of the
    // dump.
    Object("WindowReward").SetActive(false);
    json = Dump();
    EXPECT_EQ(json["windows"].dump(), "[]");
    EXPECT_EQ(json["hiddenWindows"].dump(), R"(["WindowReward"])");
    // The level rises from 4 to 5 only once the beaten enemy's disappearance has played out.
    Play(EnemyScript::DISAPPEAR_SECONDS);
    EXPECT_EQ(Dump()["level"], 5);
}

TEST_F(GameStateDumpTest, AchievementsShowTheirClaimedLevelsInTableOrder) {
    LoadGame();
    EXPECT_EQ(Dump()["achievements"].dump(), "[0,0,0,0,0,0,0,0,0,0,0]");
    Player().SetCurrency(PlayerItem::CURRENCY_COINS, 1e10);
    // Index 2 is the third entry of the dumped array, where the three claims show up as a 3.
    AchievementData& gold = Player().Achievements().GetAchievementData(2);
    for (int claim = 0; claim < 3; ++claim) {
        gold.AchieveNewLevel();
    }
    EXPECT_EQ(Dump()["achievements"].dump(), "[0,0,3,0,0,0,0,0,0,0,0]");
}

TEST_F(GameStateDumpTest, TheOpenTutorialIsNamedByItsIdUntilItCloses) {
    LoadGame();
    // No open tutorial is null rather than 0, because 0 is the id of the first one.
    EXPECT_EQ(Dump()["tutorial"], nullptr);
    Frames(30);
    EXPECT_EQ(Dump()["tutorial"], 0);
    TapObject("ButtonSkip");
    EXPECT_EQ(Dump()["tutorial"], nullptr);
}

} // namespace
} // namespace tapquest
