/*
 * Checks the trade of a run for souls: when it is allowed, what it pays, what it resets and what
 * it leaves alone. The permission goes by the highest level of the run, which must be 100, while
 * the pay goes by the level the player stands on. That is why the tests enter a high level first
 * and then step to the level they want. The helpers ask PlayerData::Get() anew on each call, so
 * the same helper reads the new session after a restart.
 */
#include "core/GameFixture.h"
#include "economy/ItemAbility.h"
#include "platform/MemoryKeyValueStore.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tapquest {
namespace {

constexpr int COINS = PlayerItem::CURRENCY_COINS;
constexpr int CRYSTALS = PlayerItem::CURRENCY_CRYSTALS;
constexpr int SOULS = PlayerItem::CURRENCY_SOULS;

struct PlayerDataReincarnationTest : ::testing::Test {
    GameFixture game;

    PlayerData& Data() { return PlayerData::Get(); }
    int Backups() {
        // A cast to a reference throws when the store is of another kind, so a wrong store fails
        // the test instead of passing for zero backups.
        return dynamic_cast<platform::MemoryKeyValueStore&>(game.Store()).BackupCount();
    }
    // The pointer is used unchecked, so the id has to be in the catalogue.
    PlayerItem& Item(int id) { return *Data().FindItem(id); }
    // The first automatic-attack item, after the click weapon.
    PlayerItem& AutoAttackItem() { return *Data().GetWeaponItems().at(1); }
    // A run that got to `maximum` and now stands on `current`, with coins and items bought.
    void PlayTo(int maximum, int current) {
        // The order matters: entering `maximum` raises the highest level, and entering `current`
        // afterwards leaves it there. The other way round the run would end up standing on
        // `maximum`.
        Data().SetCurrentGameLevel(maximum);
        Data().SetCurrentGameLevel(current);
        Data().AddCurrency(COINS, 1e6);
        PlayerItem& weapon = Item(PlayerItem::ID_DAMAGE_ITEM);
        weapon.IncreaseLevels(30);
        weapon.IncreaseRank(2);
        weapon.GetItemAbilities()[0].SetBought();
        weapon.GetItemAbilities()[1].SetBought();
        AutoAttackItem().IncreaseLevels(12);
    }
};

TEST_F(PlayerDataReincarnationTest, BelowTheHighestLevel100NothingChanges) {
    PlayTo(99, 99);
    Data().Reincarnate();
    EXPECT_EQ(Data().GetCurrency(COINS), 1e6);
    // By the reward rule level 99 would pay 99 - 97 = 2 souls, so the zero here comes from the
    // level limit and not from an empty reward.
    EXPECT_EQ(Data().GetCurrency(SOULS), 0.0);
    EXPECT_EQ(Data().GetCurrentGameLevel(), 99);
    EXPECT_EQ(Data().GetMaximumReachedLevel(), 99);
    EXPECT_EQ(Data().GetPlayerStat("stat_total_reincarnations"), 0.0);
    EXPECT_EQ(Item(PlayerItem::ID_DAMAGE_ITEM).GetLevel(), 30);
    // An attempt that is turned down takes no backup either.
    EXPECT_EQ(Backups(), 0);
}

TEST_F(PlayerDataReincarnationTest, AtLevel100TheRunIsTradedForSoulsAndTheResetIsStored) {
    PlayTo(100, 100);
    Data().AddCurrency(CRYSTALS, 50);
    // Souls already held are added to, not replaced: 7 plus 100 - 97 = 3 gives the 10 checked
    // below.
    Data().AddCurrency(SOULS, 7);
    // These two items are not among the weapon items that are reset, so their levels 3 and 2 have
    // to come through.
    Item(PlayerItem::ID_TOTAL_DAMAGE_DIAMOND_ITEM).IncreaseLevels(3);
    Item(PlayerItem::ID_REINCARNATION_CLICK_DAMAGE_ITEM).IncreaseLevels(2);
    AutoAttackItem().IncreaseRank(1);
    // Moves off wave 0, so that the zero checked afterwards shows a real reset.
    Data().IncrementWave();

    Data().Reincarnate();
    // The run given up can be had back from the backup taken just before.
    EXPECT_EQ(Backups(), 1);

    // Runs twice, on the live data and then on what a restart loads, which shows that the reset
    // reached the store. `when` tells the two runs apart in a failure.
    auto check = [this](const char* when) {
        EXPECT_EQ(Data().GetCurrency(SOULS), 10.0) << when;
        // The statistic counts the 7 souls added by hand as well as the 3 paid.
        EXPECT_EQ(Data().GetPlayerStat("stat_total_souls"), 10.0) << when;
        EXPECT_EQ(Data().GetCurrency(COINS), 0.0) << when;
        EXPECT_EQ(Data().GetCurrency(CRYSTALS), 50.0) << when;
        EXPECT_EQ(Data().GetCurrentGameLevel(), 0) << when;
        EXPECT_EQ(Data().GetMaximumReachedLevel(), 0) << when;
        EXPECT_EQ(Data().GetCurrentWave(), 0) << when;
        // First-boss rewards go by the total, so they are not paid twice.
        EXPECT_EQ(Data().GetMaximumReachedLevelTotal(), 100) << when;
        EXPECT_EQ(Data().GetPlayerStat("stat_total_reincarnations"), 1.0) << when;

        for (const PlayerItem* item : Data().GetWeaponItems()) {
            EXPECT_EQ(item->GetLevel(), 0) << when << " item " << item->GetId();
            for (const ItemAbility& ability : item->GetItemAbilities()) {
                EXPECT_FALSE(ability.IsBought()) << when << " item " << item->GetId();
            }
        }
        // Ranks outlive the reset, although the same items lose their levels and abilities.
        EXPECT_EQ(Item(PlayerItem::ID_DAMAGE_ITEM).GetRank(), 2) << when;
        EXPECT_EQ(AutoAttackItem().GetRank(), 1) << when;
        EXPECT_EQ(Item(PlayerItem::ID_TOTAL_DAMAGE_DIAMOND_ITEM).GetLevel(), 3) << when;
        EXPECT_EQ(Item(PlayerItem::ID_REINCARNATION_CLICK_DAMAGE_ITEM).GetLevel(), 2) << when;
    };
    check("after the reincarnation");
    game.Restart();
    check("after a restart");
}

TEST_F(PlayerDataReincarnationTest, PaysASoulPerLevelAbove97AndNothingAtOrBelowIt) {
    // `current` is the level stood on at the moment of the trade, and `souls` is the pay expected
    // for it.
    struct Case {
        int current;
        int souls;
    };
    // Stepping back below 97 before reincarnating pays nothing rather than the distance.
    for (const Case& c :
         {Case{100, 3}, Case{150, 53}, Case{98, 1}, Case{97, 0}, Case{50, 0}, Case{0, 0}}) {
        // A new session for each case, so that souls and statistics start at zero and do not add
        // up over the loop.
        GameFixture fresh;
        PlayerData& data = PlayerData::Get();
        // Lifts the highest level to at least 100, so the trade is allowed in each case. For 50
        // the run goes to 100 and then back to 50.
        data.SetCurrentGameLevel(std::max(c.current, 100));
        data.SetCurrentGameLevel(c.current);
        // Asked before the trade, because Reincarnate sets the current level back to 0.
        EXPECT_EQ(data.CalculateRewardForReincarnation(), c.souls) << c.current;
        data.Reincarnate();
        EXPECT_EQ(data.GetCurrency(SOULS), c.souls) << c.current;
        EXPECT_EQ(data.GetPlayerStat("stat_total_souls"), c.souls) << c.current;
        // A trade that pays nothing still counts as a reincarnation.
        EXPECT_EQ(data.GetPlayerStat("stat_total_reincarnations"), 1.0) << c.current;
    }
}

TEST_F(PlayerDataReincarnationTest, KeepsTheAbilitiesTimesAndWhatWasUnlockedInThisRun) {
    PlayTo(100, 100);
    // A reference into the live data and not a copy, so the checks below see what Reincarnate did
    // to these same abilities.
    PlayerAbilities::List& abilities = Data().GetPlayerAbilities();
    // Only the first ability is updated and activated; the last is left untouched for the contrast
    // checked below.
    abilities[0].Update();
    abilities[0].Activate();
    const double activated = abilities[0].GetLastActiveTime();
    Data().SetPlayerTutorialCompleted(2);
    Data().SetDailyRewardStreak(4);

    Data().Reincarnate();
    EXPECT_EQ(abilities[0].GetLastActiveTime(), activated);
    EXPECT_TRUE(abilities[0].IsActive());
    EXPECT_TRUE(abilities[0].IsUnlocked());
    // Never unlocked in memory, the last ability waits for its level again.
    EXPECT_FALSE(abilities[4].IsUnlocked());
    EXPECT_TRUE(Data().CheckPlayerTutorial(2));
    EXPECT_EQ(Data().GetDailyRewardStreak(), 4);

    // The next reincarnation needs the highest level 100 again.
    Data().SetCurrentGameLevel(99);
    // The highest level went back to 0 with the trade, so 99 is one short again and the count
    // stays at 1.
    Data().Reincarnate();
    EXPECT_EQ(Data().GetPlayerStat("stat_total_reincarnations"), 1.0);
    Data().SetCurrentGameLevel(100);
    Data().Reincarnate();
    EXPECT_EQ(Data().GetPlayerStat("stat_total_reincarnations"), 2.0);
    // Two trades at level 100 paid 3 souls each, and the one turned down paid none.
    EXPECT_EQ(Data().GetCurrency(SOULS), 6.0);
}

} // namespace
} // namespace tapquest
