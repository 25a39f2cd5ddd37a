/*
 * Plays the battle scene frame by frame and checks level and wave progress, the boss countdown,
 * automatic taps, the HUD, and starts from odd stored levels or a moved clock. What is set on the
 * player or in the store before the scene loads decides where the game starts; after that the
 * tests act through kills, button taps and calls on Logic. Labels often need one more frame before
 * they show a change. Levels count from 0 in the code and from 1 on the screen.
 */
#include "game/Logic.h"

#include "battle/GoldCoinScript.h"
#include "core/Vocab.h"
#include "economy/Economics.h"
#include "economy/LevelRules.h"
#include "economy/PlayerAbility.h"
#include "economy/PlayerItem.h"
#include "game/GameSceneFixture.h"
#include "services/WebApi.h"
#include "support/Waves.h"
#include "ui/PanelFillScript.h"
#include "ui/WindowTextScript.h"

#include <climits>
#include <cmath>
#include <utility>
#include <vector>

namespace tapquest {
namespace {

struct LogicTest : GameSceneFixture {
    // Enters `level` as the highest level reached before the game starts.
    void StartAt(int level) {
        // Must come before LoadGame, which builds the scene for the level it finds. Being the
        // highest level reached, it makes the next boss win there a first win.
        Player().SetCurrentGameLevel(level);
        LoadGame();
    }
    // Sets the automatic-tap item's level so that `count` automatic taps happen per second.
    void SetAutoClickCount(int count) {
        for (PlayerItem* item : Player().GetPlayerItems()) {
            if (item->GetItemType() != PlayerItem::TYPE_AUTO_CLICK) {
                continue;
            }
            // Tries the item's levels from 0 upwards and keeps the first that gives the wanted
            // count. If none does, the item stays at its highest level.
            for (int level = 0; level <= item->GetMaxLevel(); ++level) {
                item->SetLevel(level);
                if (Player().CalculateAutoClickCount() == count) {
                    return;
                }
            }
        }
        // FAIL ends this helper, not the test that called it; the test goes on but is marked as
        // failed.
        FAIL() << "no automatic-tap level gives " << count;
    }
    // Automatic taps count in this statistic too, so their timing can be read from it without
    // looking at damage.
    double Taps() { return Player().GetPlayerStat("stat_taps_on_enemies"); }
};

TEST_F(LogicTest, TheStringTableTakesTheLanguageTheLauncherHandedOver) {
    for (const auto& [language, lang] :
         {std::pair{"ru", Vocab::RUSSIAN}, std::pair{"en", Vocab::ENGLISH}}) {
        WebApi::SetLanguage(language);
        // Starts from the opposite language, so that the expected one can come only from LoadGame
        // applying what WebApi was given.
        Vocab::SetLang(lang == Vocab::RUSSIAN ? Vocab::ENGLISH : Vocab::RUSSIAN);
        LoadGame();
        EXPECT_EQ(Vocab::Lang(), lang) << language;
        EXPECT_EQ(Vocab::GetString("Level"), lang == Vocab::RUSSIAN ? "Уровень" : "Level");
    }
}

TEST_F(LogicTest, AFreshGameMovesToLevelOneAfterTenDefeatedEnemies) {
    LoadGame();
    EXPECT_EQ(Player().GetCurrentGameLevel(), 0);
    EXPECT_EQ(LabelText("TextLevelNum"), "1");
    EXPECT_EQ(Enemy().GetBaseHealth(), Economics::CalculateEnemyHealth(0, true));
    // Nine kills take the wave from 0 to 9 and leave the level alone. The tenth, after the loop,
    // puts the wave back to 0 and raises the level to 1.
    for (int wave = 1; wave < 10; ++wave) {
        Kill();
        EXPECT_EQ(Player().GetCurrentWave(), wave);
        EXPECT_EQ(Player().GetCurrentGameLevel(), 0);
    }
    // Checked just before the tenth kill, which ties the sound to the level change and not to an
    // ordinary defeat.
    EXPECT_TRUE(audio->OneShots("new_level").empty());
    Kill();
    EXPECT_EQ(Player().GetCurrentGameLevel(), 1);
    EXPECT_EQ(Player().GetCurrentWave(), 0);
    EXPECT_EQ(Player().GetMaximumReachedLevel(), 1);
    EXPECT_EQ(Enemy().GetBaseHealth(), Economics::CalculateEnemyHealth(1, true));
    EXPECT_EQ(LabelText("TextLevelNum"), "2");
    EXPECT_EQ(audio->OneShots("new_level").size(), 1u);
    EXPECT_EQ(Player().GetPlayerStat("stat_destroyed_enemies"), 10.0);
}

TEST_F(LogicTest, BeatingTheBossAtTheHighestLevelMovesOnWithFirstBossCrystalsOnlyOnce) {
    StartAt(4);
    EXPECT_EQ(Enemy().GetBaseHealth(), Economics::CalculateEnemyHealth(4, true));
    // Level 4, shown as 5, is a boss level: a single kill finishes it, where level 0 takes ten.
    Kill();
    EXPECT_EQ(Player().GetCurrentGameLevel(), 5);
    EXPECT_EQ(Player().GetCurrentWave(), 0);
    EXPECT_EQ(Player().GetCurrency(PlayerItem::CURRENCY_CRYSTALS), 3.0);
    EXPECT_EQ(Player().GetPlayerStat("stat_destroyed_bosses"), 1.0);
    EXPECT_EQ(Windows(), std::vector<std::string>{"WindowReward"});
    EXPECT_EQ(WindowLabel("WindowReward", "Description"),
              "You defeated the level 5 boss for the first time!");

    // The boss again, below the highest level: no crystals, and the level is farmed.
    GetLogic().SetLevel(4);
    Kill();
    EXPECT_EQ(Player().GetCurrentGameLevel(), 4);
    EXPECT_EQ(Player().GetCurrency(PlayerItem::CURRENCY_CRYSTALS), 3.0);
    EXPECT_EQ(Player().GetPlayerStat("stat_destroyed_bosses"), 2.0);
    // Nothing closed the window of the first win, so one entry here means that the second win
    // opened no other.
    EXPECT_EQ(Windows(), std::vector<std::string>{"WindowReward"});
}

TEST_F(LogicTest, OnlyTheFirstBossOfEveryTenthLevelAlsoGivesAGachaPull) {
    // Adds up the ranks of all weapons, so that a pull shows as one more whichever weapon it lands
    // on.
    const auto ranks = [this] {
        int sum = 0;
        for (const PlayerItem* item : Player().GetWeaponItems()) {
            sum += item->GetRank();
        }
        return sum;
    };
    StartAt(4);
    Kill();
    EXPECT_EQ(ranks(), 0);
    // The player's level is set before the scene's, as in StartAt, so that 9 is the highest level
    // reached and its boss counts as a first win. SetLevel then moves the running game there.
    Player().SetCurrentGameLevel(9);
    GetLogic().SetLevel(9);
    Kill();
    // Three crystals from the boss of level 4 and three from this one.
    EXPECT_EQ(Player().GetCurrency(PlayerItem::CURRENCY_CRYSTALS), 6.0);
    EXPECT_EQ(ranks(), 1);
    // Beating it again after going back gives neither.
    GetLogic().SetLevel(9);
    Kill();
    EXPECT_EQ(Player().GetCurrency(PlayerItem::CURRENCY_CRYSTALS), 6.0);
    EXPECT_EQ(ranks(), 1);
}

TEST_F(LogicTest, ABossTimeoutFallsBackOneLevelWithAWindowAndTheLevelIsThenFarmed) {
    StartAt(4);
    // One frame has already run: 30 less 1/60 is 29.983, shown with two decimals.
    EXPECT_EQ(LabelText("LabelBossTimer"), "29.98 s");
    Play(1.0);
    EXPECT_EQ(LabelText("LabelBossTimer"), "28.98 s");
    // With the second played above this makes 30.05 seconds, just past the limit of 30.
    Play(29.05);
    EXPECT_EQ(Player().GetCurrentGameLevel(), 3);
    EXPECT_EQ(Player().GetMaximumReachedLevel(), 4);
    EXPECT_EQ(Windows(), std::vector<std::string>{"WindowText"});
    EXPECT_EQ(WindowLabel("WindowText", "Title"), "Info");
    EXPECT_EQ(WindowLabel("WindowText", "Description"), Tools::GetString("BossTimeout"));
    // The label is filled in during a frame, so it needs one more to empty after the fall back to
    // a level without a boss.
    Frame();
    EXPECT_EQ(LabelText("LabelBossTimer"), "");

    // Wave 9 is the last of a level. At the highest level a kill here would lead on to the next
    // one; below it the wave returns to 0 and the level stays, so the player is not sent back to
    // the boss.
    testsupport::GoToWave(Player(), 9);
    Kill();
    EXPECT_EQ(Player().GetCurrentGameLevel(), 3);
    EXPECT_EQ(Player().GetCurrentWave(), 0);
}

TEST_F(LogicTest, TheBossTimerIsResetOnlyOnEnteringABossLevel) {
    StartAt(4);
    Play(10.0);
    const float left = GetLogic().GetBossTimer();
    EXPECT_NEAR(left, 20.0f, 0.05f);
    GetLogic().SetLevel(3);
    Play(5.0);
    // Compared for exact equality: five seconds on an ordinary level must not take anything off
    // the remainder.
    EXPECT_EQ(GetLogic().GetBossTimer(), left);
    // Entering the boss level again gives the full time, not the 20 seconds that were left.
    GetLogic().SetLevel(4);
    EXPECT_EQ(GetLogic().GetBossTimer(), Logic::BOSS_TIMER);
}

TEST_F(LogicTest, SteppingBackAndForwardWithTheLevelPanelKeepsTheWave) {
    StartAt(7);
    testsupport::GoToWave(Player(), 6);
    TapObject("ButtonLevelBack");
    EXPECT_EQ(Player().GetCurrentGameLevel(), 6);
    EXPECT_EQ(Player().GetCurrentWave(), 6);
    EXPECT_EQ(Enemy().GetBaseHealth(), Economics::CalculateEnemyHealth(6, true));
    TapObject("ButtonLevelForward");
    EXPECT_EQ(Player().GetCurrentGameLevel(), 7);
    EXPECT_EQ(Player().GetCurrentWave(), 6);
    // Level 7 is the highest reached, so the panel goes no further and this tap changes nothing.
    TapObject("ButtonLevelForward");
    EXPECT_EQ(Player().GetCurrentGameLevel(), 7);
}

TEST_F(LogicTest, FourAutomaticTapsPerSecondComeEveryQuarterSecond) {
    LoadGame();
    SetAutoClickCount(4);
    // Far more health than the taps can take away, so that no defeat breaks the rhythm being
    // measured.
    Enemy().SetHealth(1e12);
    std::vector<double> tapTimes;
    for (int frame = 0; frame < 300; ++frame) {
        const double before = Taps();
        Frame();
        if (Taps() > before) {
            tapTimes.push_back(engine.Clock().Milliseconds());
        }
    }
    // 300 frames are 5 seconds. Even at the longest gap allowed below, about 266.7 ms, they hold
    // 18 taps.
    ASSERT_GE(tapTimes.size(), 18u);
    for (std::size_t i = 1; i < tapTimes.size(); ++i) {
        const double gap = tapTimes[i] - tapTimes[i - 1];
        // A tap can land only on a frame, so it may come late by less than one frame but not
        // early. The small tolerance takes up rounding in the clock's sums.
        EXPECT_GE(gap, 250.0 - 1e-3);
        EXPECT_LT(gap, 250.0 + FRAME * 1000.0);
    }
}

TEST_F(LogicTest, NoAutomaticTapsWithoutTheAutomaticTapItem) {
    LoadGame();
    Enemy().SetHealth(1e12);
    Play(3.0);
    EXPECT_EQ(Taps(), 0.0);
}

TEST_F(LogicTest, ReachingLevelTenAsksForTheReviewOnce) {
    StartAt(9);
    // Shows that the request is still open, without which the check after the kill would prove
    // nothing.
    EXPECT_TRUE(Player().CanRate());
    Kill();
    EXPECT_EQ(Player().GetCurrentGameLevel(), 10);
    EXPECT_FALSE(Player().CanRate());
    // The request is also written to the store, not just remembered by the running game.
    EXPECT_EQ(store.GetInt("rated_game"), 1);
}

TEST_F(LogicTest, ALevelBelowTenDoesNotAskForTheReview) {
    StartAt(4);
    Kill();
    EXPECT_TRUE(Player().CanRate());
}

TEST_F(LogicTest, TheHudShowsTheEnemyHealthAndTheCurrencies) {
    LoadGame();
    Player().AddCurrency(PlayerItem::CURRENCY_COINS, 1234.0);
    Player().AddCurrency(PlayerItem::CURRENCY_CRYSTALS, 7.0);
    // The extra quarter leaves a fraction when half the base health is whole: a base of 10 would
    // drop to 4.75 and be shown as 5.
    Enemy().Damage(Enemy().GetBaseHealth() / 2 + 0.25, false);
    Frame();
    EXPECT_EQ(LabelText("PlayerCoinsBar"), "1234");
    EXPECT_EQ(LabelText("PlayerCrystalsBar"), "7");
    EXPECT_EQ(LabelText("PlayerSoulsBar"), "0");
    EXPECT_EQ(LabelText("PlayerAttackBar"),
              Tools::NumberToString(Player().CalculateTotalClickBaseAttack()));
    EXPECT_EQ(LabelText("PlayerAutoAttackBar"), "0");
    // Health is shown rounded up.
    EXPECT_EQ(LabelText("EnemyHealthBar"), Tools::NumberToString(std::ceil(Enemy().GetHealth())));
    auto* bar = Object("EnemyHealthBar").GetComponent<PanelFillScript>();
    // The bar is filled from the exact health, not from the rounded number in the label.
    EXPECT_FLOAT_EQ(bar->targetFill_,
                    static_cast<float>(Enemy().GetHealth() / Enemy().GetBaseHealth()));
}

TEST_F(LogicTest, ARelaunchResumesTheStoredLevelAtWaveZero) {
    StartAt(2);
    testsupport::GoToWave(Player(), 5);
    Relaunch();
    EXPECT_EQ(Player().GetCurrentGameLevel(), 2);
    // The level outlives the relaunch, but wave 5 does not: the level starts over.
    EXPECT_EQ(Player().GetCurrentWave(), 0);
    EXPECT_EQ(Enemy().GetBaseHealth(), Economics::CalculateEnemyHealth(2, true));
}

TEST_F(LogicTest, AReincarnationRemovesTheCoinsUnpaidAndRestartsAtLevelZero) {
    StartAt(3);
    Kill();
    // Without coins lying in the scene, their removal below would prove nothing.
    ASSERT_FALSE(Scene().FindObjectsOfType<GoldCoinScript>().empty());
    // Read after the kill and before the reincarnation, so that any payment for the removed coins
    // would show as a difference.
    const double coins = Player().GetCoins();
    GetLogic().OnReincarnation();
    Frame();
    EXPECT_TRUE(Scene().FindObjectsOfType<GoldCoinScript>(true).empty());
    EXPECT_EQ(Player().GetCoins(), coins);
    EXPECT_EQ(Player().GetCurrentGameLevel(), 0);
}

TEST_F(LogicTest, ImportedProgressOnAnotherLevelMovesTheGameThere) {
    LoadGame();
    // Changes the player's data behind the running game, as an import does. The enemy follows only
    // through OnPlayerDataLoaded.
    Player().SetCurrentGameLevel(6);
    GetLogic().OnPlayerDataLoaded();
    EXPECT_EQ(Enemy().GetBaseHealth(), Economics::CalculateEnemyHealth(6, true));
}

// A save whose levels a hand edit or another tool damaged: the game starts (a negative level
// used to index before the background pictures and crash every start) on a level in range.
TEST_F(LogicTest, ADamagedStoredLevelStartsTheGameOnALevelInRange) {
    // Negative levels are raised to 0 and too large ones lowered to MAX_LEVEL, whose label reads
    // one more than the level itself.
    const struct {
        int stored;
        int used;
        const char* shown;
    } cases[] = {
        {-2, 0, "1"}, {-5, 0, "1"}, {INT_MIN, 0, "1"}, {INT_MAX, LevelRules::MAX_LEVEL, "100001"}};
    for (const auto& c : cases) {
        // Written straight to the store, so that the bad value reaches the game by way of loading
        // and not through the player's setters.
        store.SetInt("current_game_level", c.stored);
        store.SetInt("maximum_game_level", c.stored);
        Relaunch();
        EXPECT_EQ(Player().GetCurrentGameLevel(), c.used) << c.stored;
        EXPECT_EQ(Player().GetMaximumReachedLevel(), c.used) << c.stored;
        EXPECT_EQ(LabelText("TextLevelNum"), c.shown) << c.stored;
        EXPECT_EQ(Enemy().GetBaseHealth(), Economics::CalculateEnemyHealth(c.used, true));
        // Plays on a little, since a level must also survive running and not just the start.
        Frames(3);
    }
}

// At the last level the game keeps, the level that would come next is that level again.
TEST_F(LogicTest, TheLastLevelRepeatsInsteadOfOverflowing) {
    StartAt(LevelRules::MAX_LEVEL);
    // The second round shows that the repeated level ends in the same way again.
    for (int round = 0; round < 2; ++round) {
        // Waves count from 0, so this is the last one and a single defeat ends the level.
        testsupport::GoToWave(Player(), LevelRules::WAVES_COUNT - 1);
        // Its enemy is past any damage: taken away, as a defeat would.
        Scene().Destroy(Enemy().GetGameObject());
        Frame();
        EXPECT_EQ(Player().GetCurrentGameLevel(), LevelRules::MAX_LEVEL);
        EXPECT_EQ(Player().GetMaximumReachedLevel(), LevelRules::MAX_LEVEL);
        EXPECT_EQ(LabelText("TextLevelNum"), "100001");
    }
}

// The clock set back a day just after an activation kept a 20-second boost on for the day and
// the coin video's 10 minutes for a day and 10 minutes.
TEST_F(LogicTest, AClockMovedBackLengthensNeitherABoostNorTheCoinVideo) {
    StartAt(4);
    SkipTutorials();
    PlayerAbility& ability = Player().GetPlayerAbilities()[0];
    ability.Update();
    ASSERT_TRUE(ability.CanActivate());
    ability.Activate();
    Player().ActivateX2CoinsForRewardedVideo();
    // The game reads the wall clock afresh once a second of play.
    engine.Wall().Move(5.0);
    Play(1.1);
    engine.Wall().Move(-86400.0);
    Play(1.1);
    EXPECT_TRUE(ability.IsActive());
    // The 5 seconds before the jump count and the jump itself does not: 20 - 5 = 15 for the boost,
    // and 600 - 5 = 595 for both the recharge and the coin video.
    EXPECT_EQ(ability.GetActiveTimeLeft(), 15);
    EXPECT_EQ(ability.GetTimeToActivate(), 595);
    EXPECT_EQ(Player().GetX2CoinsRewardedVideoTimeLeft(), 595.0f);

    // Just past the 15 seconds left, so the boost ends while the recharge and the coin video go
    // on.
    engine.Wall().Move(15.5);
    Play(1.1);
    EXPECT_FALSE(ability.IsActive());
    EXPECT_EQ(Player().CalculateAutoClickCount(), 0);
    // 15.5 + 580 = 595.5, just past the 595 that both had left.
    engine.Wall().Move(580.0);
    Play(1.1);
    EXPECT_TRUE(ability.CanActivate());
    EXPECT_FALSE(Player().IsX2CoinsRewardedVideoActive());

    // The moved times were stored: a relaunch counts on from them.
    ability.Activate();
    engine.Wall().Move(5.0);
    Play(1.1);
    engine.Wall().Move(-3600.0);
    Play(1.1);
    Relaunch();
    // Again 600 - 5. Times stored before the clock went back an hour would give 4195 here.
    EXPECT_EQ(Player().GetPlayerAbilities()[0].GetTimeToActivate(), 595);
}

} // namespace
} // namespace tapquest
