/*
 * Runs enemies in a small battle scene and checks how they take damage, die and drop coins. A test
 * spawns an enemy, lets a frame pass so that it starts, then hits it directly, by a tap or by
 * letting time run, and reads the results from its health, the player data, the recorded sounds
 * and the coins in the scene. Random outcomes are fixed by arranging the session's generator just
 * before the code that draws from it. WindowNight plays a longer run twice, with different limits
 * on waiting coins, to compare the totals.
 */
#include "battle/EnemyScript.h"

#include "battle/BattleSceneFixture.h"
#include "battle/GoldCoinScript.h"
#include "economy/Economics.h"
#include "economy/PlayerAbility.h"
#include "economy/PlayerItem.h"
#include "platform/Material.h"
#include "player/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tapquest {
namespace {

// Adds control over pairs of random values and short ways to read coins, player statistics and an
// enemy's material.
struct EnemyScriptTest : BattleSceneFixture {
    // Draws until the next two Tools::GetRandom() values are in the order asked for.
    void ArrangeNextPair(bool firstGreater) {
        // Looks ahead at two values, puts the generator back and returns if their order fits;
        // otherwise it uses up one value and tries again. Equal values count as "not greater". The
        // loop has no limit, as both orders turn up soon in a random sequence.
        for (;;) {
            const std::mt19937_64 saved = session->Random();
            const float first = Tools::GetRandom();
            const float second = Tools::GetRandom();
            // Restored before the test of the order, so that on return the matching pair is still
            // to come.
            session->Random() = saved;
            if ((first > second) == firstGreater) {
                return;
            }
            Tools::GetRandom();
        }
    }

    // The worth of every coin on the game canvas, in the order they were dropped.
    std::vector<double> CoinRewards() {
        std::vector<double> rewards;
        for (const GoldCoinScript* coin : Scene().FindObjectsOfType<GoldCoinScript>(true)) {
            rewards.push_back(coin->GetReward());
        }
        return rewards;
    }

    double Stat(const char* key) { return PlayerData::Get().GetPlayerStat(key); }

    platform::Material& MaterialOf(const EnemyScript& enemy) {
        return *enemy.GetGameObject().GetComponent<platform::SpriteRenderer>()->material;
    }
};

TEST_F(EnemyScriptTest, TheGoldenRollSucceedsForEightOfTheHundredValuesButNeverOnABoss) {
    LoadBattle();
    // Level 4 is a boss level and level 0 is not. Going through 0 to 99 on both shows that rolls 0
    // to 7 turn gold on the ordinary level and none does on the boss level.
    for (const int level : {0, 4}) {
        PlayerData::Get().SetCurrentGameLevel(level);
        for (int roll = 0; roll < 100; ++roll) {
            EnemyScript& enemy = SpawnEnemy(10.0);
            // Must come between spawning and Frame(): the enemy rolls in its first frame, and a
            // draw made in between would use up the arranged value.
            ArrangeNextRandom(roll);
            Frame();
            const bool golden = level == 0 && roll < 8;
            EXPECT_EQ(enemy.IsGolden(), golden) << "level " << level << ", roll " << roll;
            const auto* renderer = enemy.GetGameObject().GetComponent<platform::SpriteRenderer>();
            EXPECT_EQ(renderer->sprite->name == "GoldenMonster", golden);
            // Removes the enemy before the next roll, so that earlier ones do not pile up in the
            // scene.
            Scene().Destroy(enemy.GetGameObject());
        }
    }
}

TEST_F(EnemyScriptTest, AGoldenEnemyPaysTenTimesInCoinsOfFourAndTwoOrThreeOfTwo) {
    LoadBattle(/*withSound=*/false);
    for (const bool twoCoins : {true, false}) {
        EnemyScript& enemy = SpawnEnemy(10.0);
        ArrangeNextRandom(0);
        Frame();
        ASSERT_TRUE(enemy.IsGolden());
        EXPECT_EQ(enemy.GetReward(), Economics::CalculateEnemyReward(0, false, true));
        // The reward lies just above 5, which decides the coins below: rounding up, 0.66 of it
        // (3.3) gives 4 and 0.33 of it (1.65) gives 2.
        EXPECT_GT(enemy.GetReward(), 5.0);
        EXPECT_LT(enemy.GetReward(), 5.000001);

        // Arranged after the enemy has started, because its start draws random values too. The
        // order of the pair decides between two coins and three.
        ArrangeNextPair(twoCoins);
        enemy.Damage(10.0, false);
        const std::vector<double> expected =
            twoCoins ? std::vector<double>{4, 2} : std::vector<double>{2, 2, 2};
        EXPECT_EQ(CoinRewards(), expected);
        // Lets the defeated enemy fade out, then clears the coins left over, so the second round
        // counts just its own.
        Play(EnemyScript::DISAPPEAR_SECONDS + 2.0);
        for (GoldCoinScript* coin : Scene().FindObjectsOfType<GoldCoinScript>(true)) {
            Scene().Destroy(coin->GetGameObject());
        }
        Frame();
    }
}

TEST_F(EnemyScriptTest, AnEnemyWorthAtMostTwoDropsOneCoinOfItsWholeWorth) {
    LoadBattle(/*withSound=*/false);
    EnemyScript& enemy = SpawnEnemy(10.0);
    // A roll of 50 is outside the golden range of 0 to 7, so the reward stays at the ordinary 1.
    ArrangeNextRandom(50);
    Frame();
    ASSERT_FALSE(enemy.IsGolden());
    ASSERT_EQ(enemy.GetReward(), 1.0);
    enemy.Damage(10.0, false);
    EXPECT_EQ(CoinRewards(), std::vector<double>{1.0});
}

TEST_F(EnemyScriptTest, ACriticalOverkillStopsAtZeroAndTheDefeatRunsOnce) {
    LoadBattle();
    EnemyScript& enemy = SpawnEnemy(10.0);
    Frame();
    // Twice the enemy's health in one blow: the result must be 0, not -10.
    enemy.Damage(20.0, true);
    EXPECT_EQ(enemy.GetHealth(), 0.0);
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_EQ(Stat("stat_destroyed_enemies"), 1.0);

    // Dying: taps and further damage change nothing.
    enemy.DamageByPlayer();
    enemy.Damage(5.0, true);
    EXPECT_EQ(Stat("stat_destroyed_enemies"), 1.0);
    EXPECT_EQ(Stat("stat_taps_on_enemies"), 0.0);
    // The defeat picks one of two clips at random, so the two counts are added and must make one.
    EXPECT_EQ(audio->OneShots("death_1").size() + audio->OneShots("death_2").size(), 1u);

    // The fade takes the dissolve and the shadow down together, then the enemy is gone.
    platform::Ref<platform::GameObject> object(enemy.GetGameObject());
    Play(EnemyScript::DISAPPEAR_SECONDS / 2);
    // Read while the enemy still exists; its material cannot be reached after the fade ends. The
    // tolerance below allows for time moving in whole frames.
    const float fade = MaterialOf(enemy).GetFloat("_Fade");
    EXPECT_NEAR(fade, 0.5f, 0.05f);
    const auto* shadow = Scene().Find("EnemyShadow")->GetComponent<platform::SpriteRenderer>();
    EXPECT_EQ(shadow->color.a, fade);
    // The extra 0.05 seconds carries the scene past the last frame of the fade. From here on the
    // enemy reference must not be used, and the Ref reads as false once its object is gone.
    Play(EnemyScript::DISAPPEAR_SECONDS / 2 + 0.05);
    EXPECT_FALSE(object);
    EXPECT_EQ(shadow->color.a, 0.0f);
}

TEST_F(EnemyScriptTest, ABossPaysTheCoinsOfAnOrdinaryEnemyOfItsLevel) {
    LoadBattle();
    PlayerData::Get().SetCurrentGameLevel(9);
    EnemyScript& boss = SpawnEnemy(Economics::CalculateEnemyHealth(9, true));
    Frame();
    // The boss flag is false here although the enemy is a boss: it is worth as much as an ordinary
    // enemy of level 9 but has ten times the health.
    EXPECT_EQ(boss.GetReward(), Economics::CalculateEnemyReward(9, false, false));
    EXPECT_EQ(boss.GetBaseHealth(), 10 * Economics::CalculateEnemyHealth(9, false));
}

TEST_F(EnemyScriptTest, ATapOnTheEnemyHitsItAndATapElsewhereOrBehindAWindowDoesNot) {
    LoadBattle();
    EnemyScript& enemy = SpawnEnemy(1000.0);
    Frame();
    const double damage = PlayerData::Get().CalculateTotalClickBaseAttack();

    Tap(ScreenCentreOf(enemy));
    EXPECT_EQ(enemy.GetHealth(), 1000.0 - damage);
    EXPECT_EQ(Stat("stat_taps_on_enemies"), 1.0);
    EXPECT_EQ(audio->OneShots("hit"),
              (std::vector<RecordingAudioDevice::Call>{{2, "one-shot", "hit", 0.7f}}));
    EXPECT_NE(Scene().Find("DamageLabel"), nullptr);
    EXPECT_NE(enemy.GetGameObject().FindChild("HitEffect"), nullptr);

    // The first tap lands near the window's corner, away from the enemy; the second is on the
    // enemy but with a window open. Neither may change the health or the tap count, so one pair of
    // checks after both is enough.
    Tap({5.0f, 5.0f});
    OpenWindow();
    Tap(ScreenCentreOf(enemy));
    EXPECT_EQ(enemy.GetHealth(), 1000.0 - damage);
    EXPECT_EQ(Stat("stat_taps_on_enemies"), 1.0);
}

TEST_F(EnemyScriptTest, AutomaticDamageWearsTheEnemyDownEvenBehindAWindow) {
    LoadBattle();
    PlayerData::Get().FindItem(PlayerItem::ID_AUTO_ATTACK_ITEM_A + 1)->SetLevel(3);
    const double perSecond =
        PlayerData::Get().CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_AUTO_ATTACK);
    // Without this guard a rate of zero would satisfy both limits below and the test would prove
    // nothing.
    ASSERT_GT(perSecond, 0.0);
    EnemyScript& enemy = SpawnEnemy(1e9);
    Frame();
    OpenWindow();
    Play(2.0);
    // Whole slices of a little over 100 ms; the last one may still be under way.
    const double dealt = 1e9 - enemy.GetHealth();
    EXPECT_LE(dealt, perSecond * 2.0 + 1e-3);
    // Allows 0.12 seconds of damage to be missing, a little more than one slice. The upper limit
    // has just a small margin for rounding, since subtracting from 1e9 loses some digits.
    EXPECT_GE(dealt, perSecond * (2.0 - 0.12));
    EXPECT_EQ(Stat("stat_taps_on_enemies"), 0.0);
}

TEST_F(EnemyScriptTest, AutomaticTapsAreHeardAtMostOncePerTwoHundredMilliseconds) {
    LoadBattle();
    EnemyScript& enemy = SpawnEnemy(1e9);
    Frame();
    audio->calls.clear();
    for (int frame = 0; frame < 60; ++frame) {
        enemy.DamageByPlayer(true);
        Frame();
    }
    // Sixty frames are one second. Each automatic tap is counted in the statistics, while the hit
    // sound is held back to four plays, at 0.2 instead of the 0.7 of a tap by hand.
    EXPECT_EQ(Stat("stat_taps_on_enemies"), 60.0);
    const auto hits = audio->OneShots("hit");
    EXPECT_EQ(hits.size(), 4u);
    for (const auto& hit : hits) {
        EXPECT_EQ(hit.value, 0.2f);
    }
}

TEST_F(EnemyScriptTest, TheCoinsPerTapAbilityPaysAShareOfEveryTap) {
    LoadBattle();
    PlayerData& player = PlayerData::Get();
    // Ability ids start at 1 and the list at 0, hence the subtraction.
    PlayerAbility& ability = player.GetPlayerAbilities().at(PlayerAbility::ABILITY_COIN_CLICK - 1);
    ability.SetUnlocked();
    ability.Activate();
    EnemyScript& enemy = SpawnEnemy(1e9);
    Frame();
    const double before = player.GetCoins();
    enemy.DamageByPlayer();
    // A fresh game's tap is too weak for more than the minimum of one coin.
    EXPECT_EQ(player.GetCoins() - before, 1.0);
}

TEST_F(EnemyScriptTest, PastTheCapADropJoinsTheOldestWaitingCoin) {
    LoadBattle(/*withSound=*/false);
    EnemyScript& enemy = SpawnEnemy(1e9);
    // Lowers the limit to two so that four drops are enough to pass it.
    enemy.maxWaitingCoins_ = 2;
    Frame();
    const double worth = std::max(1.0, std::ceil(enemy.GetReward()));
    for (int drop = 0; drop < 4; ++drop) {
        enemy.GenerateCoinWithRewardCoef(1.0f);
    }
    // The first two drops make two coins. The third and fourth find the limit reached and add
    // their worth to the oldest, which grows to 3 while the second stays at 1.
    EXPECT_EQ(CoinRewards(), (std::vector<double>{3 * worth, worth}));

    // A collected coin no longer waits: the next drop is a coin of its own again.
    Play(GoldCoinScript::FADE_IN_SECONDS + 0.05);
    Scene().FindObjectsOfType<GoldCoinScript>().front()->Collect();
    enemy.GenerateCoinWithRewardCoef(1.0f);
    // The collected coin is still in the scene and in the list, but it has left the count of
    // waiting ones. One coin waits, below the limit of two, so the drop makes a third. The player
    // has received the merged worth, not that of a single drop.
    EXPECT_EQ(CoinRewards(), (std::vector<double>{3 * worth, worth, worth}));
    EXPECT_EQ(PlayerData::Get().GetCoins(), 3 * worth);
}

// A night of drops behind an open window, then the window closes and every coin pays itself
// off: what the player gains, and the most coins and objects the scene held on the way.
struct WindowNight : BattleSceneFixture {
    static constexpr int DROPS = 120;

    double coins = 0.0;
    std::size_t mostCoins = 0;
    std::size_t mostObjects = 0;

    // The whole run happens in the constructor, and the results are left in the fields. The cap is
    // the one thing that differs between runs.
    explicit WindowNight(int cap) {
        LoadBattle(/*withSound=*/false);
        PlayerData& player = PlayerData::Get();
        player.SetCurrentGameLevel(30);
        // The wall clock stands still here, so the doubled coins last the whole night.
        player.ActivateX2CoinsForRewardedVideo();
        platform::GameObject& window = OpenWindow();
        // Health this high keeps the enemy alive through the night, so the drops come from the
        // loop below alone.
        EnemyScript& enemy = SpawnEnemy(1e300);
        enemy.maxWaitingCoins_ = cap;
        Frame();
        // Shares as a defeat and a lucky tap drop them.
        const float shares[] = {0.66f, 0.33f, 0.33f, 1.0f};
        for (int drop = 0; drop < DROPS; ++drop) {
            enemy.GenerateCoinWithRewardCoef(shares[drop % 4]);
            Frames(2);
            Measure();
        }
        Scene().Destroy(window);
        // ALIVE_FRAMES divided by 60 is a coin's life in seconds; two more leave time for the last
        // ones to pay and vanish. Measuring goes on here because the peak may also come after the
        // window closes.
        for (int second = 0; second < static_cast<int>(GoldCoinScript::ALIVE_FRAMES / 60.0f) + 2;
             ++second) {
            Play(1.0);
            Measure();
        }
        EXPECT_TRUE(Scene().FindObjectsOfType<GoldCoinScript>().empty());
        coins = player.GetCoins();
    }

    void Measure() {
        mostCoins = std::max(mostCoins, Scene().FindObjectsOfType<GoldCoinScript>().size());
        mostObjects = std::max(mostObjects, Scene().ObjectCount());
    }
};

TEST_F(EnemyScriptTest, TheCapOnWaitingCoinsKeepsANightBehindAWindowSmallAndPaysTheSameTotal) {
    const WindowNight capped(GoldCoinScript::MAX_WAITING_COINS);
    // A limit one above the number of drops can never be reached, so no coins are joined in this
    // run.
    const WindowNight uncapped(WindowNight::DROPS + 1);
    // Rules out two runs that agree because neither paid anything. The totals can then match
    // exactly, since a drop is rounded up to whole coins before it joins another.
    EXPECT_GT(capped.coins, 0.0);
    EXPECT_EQ(capped.coins, uncapped.coins);
    EXPECT_EQ(capped.mostCoins, static_cast<std::size_t>(GoldCoinScript::MAX_WAITING_COINS));
    EXPECT_EQ(uncapped.mostCoins, static_cast<std::size_t>(WindowNight::DROPS));
    // Each coin saved by the cap must also save at least one object, so the capped peak has to be
    // lower by at least the difference in coins.
    EXPECT_LE(capped.mostObjects + WindowNight::DROPS - GoldCoinScript::MAX_WAITING_COINS,
              uncapped.mostObjects);
}

} // namespace
} // namespace tapquest
