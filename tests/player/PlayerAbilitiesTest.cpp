/*
 * Checks the timed abilities through the player data: at which game level they unlock, what they
 * add while running, how long they recharge, and what a restart or a reload keeps. The tests raise
 * the level, activate an ability, move the fixture's clock and let the game play on, then call
 * Update where the state of the ability has to catch up. A recharge is counted from the moment of
 * activation, and only that moment is stored.
 */
#include "player/PlayerAbilities.h"

#include "core/GameFixture.h"
#include "economy/PlayerAbility.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

// Types count from 1 and the list from 0; the type is not checked, so it must be one of the
// existing five.
PlayerAbility& Ability(int type) {
    return PlayerData::Get().GetPlayerAbilities()[type - 1];
}

TEST(PlayerAbilitiesTest, AbilitiesUnlockAtTheirLevelReadyAtOnce) {
    GameFixture game;
    PlayerData& data = PlayerData::Get();
    for (PlayerAbility& ability : data.GetPlayerAbilities()) {
        ability.Update();
        EXPECT_FALSE(ability.IsUnlocked()) << ability.GetAbilityType();
        EXPECT_FALSE(ability.CanActivate()) << ability.GetAbilityType();
    }
    data.SetCurrentGameLevel(4);
    // Level 4 is enough for the first of these abilities but not for the second. Both are updated
    // after the level change, before their state is read.
    Ability(PlayerAbility::ABILITY_AUTOCLICK).Update();
    Ability(PlayerAbility::ABILITY_CRIT_CHANCE).Update();
    EXPECT_TRUE(Ability(PlayerAbility::ABILITY_AUTOCLICK).CanActivate());
    // An ability that was never activated has nothing to recharge, so it is ready as soon as it
    // unlocks.
    EXPECT_EQ(Ability(PlayerAbility::ABILITY_AUTOCLICK).GetTimeToActivate(), 0);
    EXPECT_FALSE(Ability(PlayerAbility::ABILITY_CRIT_CHANCE).IsUnlocked());
}

TEST(PlayerAbilitiesTest, OnlyTheRunningAbilityOfATypeCounts) {
    GameFixture game;
    PlayerData& data = PlayerData::Get();
    data.SetCurrentGameLevel(24);
    Ability(PlayerAbility::ABILITY_DAMAGE_BOOST).Activate();
    for (int type = PlayerAbility::ABILITY_AUTOCLICK; type <= PlayerAbility::ABILITY_COIN_CLICK;
         ++type) {
        EXPECT_EQ(data.IsPlayerAbilityActive(type), type == PlayerAbility::ABILITY_DAMAGE_BOOST)
            << type;
    }
    // 0 and 6 lie just outside the five types and must answer false instead of reaching beyond the
    // list.
    EXPECT_FALSE(data.IsPlayerAbilityActive(0));
    EXPECT_FALSE(data.IsPlayerAbilityActive(6));
}

TEST(PlayerAbilitiesTest, AutomaticTapsComeFromItem4AndTheAbility) {
    GameFixture game;
    PlayerData& data = PlayerData::Get();
    EXPECT_EQ(data.CalculateAutoClickCount(), 0);
    // The item gives one automatic tap per level here, 3 at level 3, and the running ability adds
    // 10 to that, making 13.
    data.FindItem(PlayerItem::ID_AUTO_CLICK_REWARDED_DIAMOND_ITEM)->SetLevel(3);
    EXPECT_EQ(data.CalculateAutoClickCount(), 3);
    data.SetCurrentGameLevel(4);
    Ability(PlayerAbility::ABILITY_AUTOCLICK).Activate();
    EXPECT_EQ(data.CalculateAutoClickCount(), 13);
}

TEST(PlayerAbilitiesTest, ABoostEndsAfterTwentySecondsAndRechargesInTen) {
    GameFixture game;
    PlayerData& data = PlayerData::Get();
    data.SetCurrentGameLevel(14);
    // Gives the weapon a damage of 1, so the boost shows as 2.0 and its end as 1.0.
    data.FindItem(PlayerItem::ID_DAMAGE_ITEM)->SetLevel(1);
    PlayerAbility& boost = Ability(PlayerAbility::ABILITY_DAMAGE_BOOST);
    boost.Activate();
    EXPECT_EQ(data.CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_ATTACK), 2.0);

    // At exactly 20 seconds the boost still runs; one second later it is over.
    game.clock.Move(20.0);
    game.Play(1.5);
    boost.Update();
    EXPECT_TRUE(data.IsPlayerAbilityActive(PlayerAbility::ABILITY_DAMAGE_BOOST));
    game.clock.Move(1.0);
    game.Play(1.5);
    boost.Update();
    EXPECT_FALSE(data.IsPlayerAbilityActive(PlayerAbility::ABILITY_DAMAGE_BOOST));
    EXPECT_EQ(data.CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_ATTACK), 1.0);

    // Play does not move this clock, so 20 + 1 + 578 = 599 seconds have passed since activation
    // and one of the 600 is left. The recharge includes the time the boost was running.
    game.clock.Move(578.0);
    game.Play(1.5);
    EXPECT_EQ(boost.GetTimeToActivate(), 1);
    EXPECT_FALSE(boost.CanActivate());
    game.clock.Move(1.0);
    game.Play(1.5);
    EXPECT_TRUE(boost.CanActivate());
}

TEST(PlayerAbilitiesTest, TheCooldownSurvivesARestartButTheBoostDoesNot) {
    GameFixture game;
    PlayerData::Get().SetCurrentGameLevel(14);
    Ability(PlayerAbility::ABILITY_DAMAGE_BOOST).Activate();
    // Copied as a value before the restart, to compare with what the new session reads from the
    // store.
    const double activation = Ability(PlayerAbility::ABILITY_DAMAGE_BOOST).GetLastActiveTime();
    EXPECT_TRUE(game.Store().HasKey("abilityacttime3"));

    game.clock.Move(5.0);
    game.Restart();
    // Player data and ability are fetched again here, after the restart, so no reference from the
    // earlier session is used.
    PlayerData& data = PlayerData::Get();
    PlayerAbility& boost = Ability(PlayerAbility::ABILITY_DAMAGE_BOOST);
    boost.Update();
    EXPECT_EQ(boost.GetLastActiveTime(), activation);
    // Only 5 of the 20 seconds have passed, but a running boost is not taken up again after a
    // restart.
    EXPECT_FALSE(boost.IsActive());
    EXPECT_FALSE(data.IsPlayerAbilityActive(PlayerAbility::ABILITY_DAMAGE_BOOST));
    EXPECT_TRUE(boost.IsUnlocked());
    EXPECT_FALSE(boost.CanActivate());
    // The recharge does go on from the stored activation: 600 - 5 = 595.
    EXPECT_EQ(boost.GetTimeToActivate(), 595);
    // The other abilities were never activated and are ready.
    Ability(PlayerAbility::ABILITY_AUTOCLICK).Update();
    EXPECT_TRUE(Ability(PlayerAbility::ABILITY_AUTOCLICK).CanActivate());
}

TEST(PlayerAbilitiesTest, AReloadUpdatesTheSameAbilitiesInPlace) {
    GameFixture game;
    PlayerData& data = PlayerData::Get();
    data.SetCurrentGameLevel(24);
    PlayerAbilities::List& abilities = data.GetPlayerAbilities();
    // Remembers where the list's elements are, to show below that the load fills them in place.
    const PlayerAbility* const first = abilities.data();
    PlayerAbility& boost = Ability(PlayerAbility::ABILITY_DAMAGE_BOOST);
    boost.Update();
    boost.Activate();

    // Imported progress replaces the stored activation times, and the abilities read them again.
    game.Store().SetString("abilityacttime1", "1701604000");
    game.Store().SetString("abilityacttime3", "1701603000.5");
    data.Abilities().Load();

    // A load that rebuilt the list would leave references such as boost pointing at destroyed
    // elements.
    EXPECT_EQ(data.GetPlayerAbilities().data(), first);
    EXPECT_EQ(&Ability(PlayerAbility::ABILITY_DAMAGE_BOOST), &boost);
    ASSERT_EQ(data.GetPlayerAbilities().size(), 5u);
    EXPECT_EQ(Ability(PlayerAbility::ABILITY_AUTOCLICK).GetLastActiveTime(), 1701604000.0);
    // The half second checks that a fraction survives the way through the stored text.
    EXPECT_EQ(boost.GetLastActiveTime(), 1701603000.5);
    // Only the times are stored: the running boost and what was unlocked stay as they were.
    EXPECT_TRUE(boost.IsActive());
    EXPECT_TRUE(data.IsPlayerAbilityActive(PlayerAbility::ABILITY_DAMAGE_BOOST));
    // The loaded time lies far enough back for the recharge to be over, so the ability can be
    // activated although the earlier boost still runs.
    EXPECT_TRUE(boost.CanActivate());
}

} // namespace
} // namespace tapquest
