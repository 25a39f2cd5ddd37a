/*
 * Follows a timed player ability through its life: locked, unlocked by level, activated, running,
 * recharging and ready again. The fake owner supplies the level and the clock, and a test moves
 * them by hand and then calls Update, which carries the change into the ability's unlocked and
 * active state. Remaining times are worked out from the clock and the last activation time, the
 * one value written to the store. Further tests cover restarts, clocks that jump, icons and
 * descriptions.
 */
#include "economy/PlayerAbility.h"

#include "FakeAbilityOwner.h"
#include "core/GameSession.h"
#include "core/Vocab.h"
#include "platform/MemoryKeyValueStore.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tapquest {
namespace {

class PlayerAbilityTest : public testing::Test {
protected:
    // An ability as the load builds it: game timings, and a first start's stored time of 0.
    PlayerAbility Loaded(int type, double lastActiveTime = 0.0) {
        // The ability keeps using the fixture's owner after it is returned, so a test can change
        // the level or the clock later and the ability sees it.
        PlayerAbility ability(owner, type, PlayerAbility::DURATION_SECONDS,
                              PlayerAbility::COOLDOWN_SECONDS);
        ability.SetLastActiveTime(lastActiveTime);
        return ability;
    }

    FakeAbilityOwner owner;
};

// Without a loaded time, the last activation is set to minus the cooldown, here -600, so that at
// clock 0 the wait would already be over. What blocks activation is the lock alone.
TEST_F(PlayerAbilityTest, NewAbilityIsLockedIdleAndReadyOneCooldownAgo) {
    const PlayerAbility ability(owner, PlayerAbility::ABILITY_DAMAGE_BOOST, 20, 600);
    EXPECT_EQ(ability.GetAbilityType(), 3);
    EXPECT_EQ(ability.GetLevelToUnlock(), 14);
    EXPECT_FALSE(ability.IsActive());
    EXPECT_FALSE(ability.CanActivate());
    EXPECT_EQ(ability.GetLastActiveTime(), -600.0);
    EXPECT_EQ(ability.GetDuration(), 20);
    EXPECT_EQ(ability.GetCooldown(), 600);
}

// Gives 4, 9, 14, 19 and 24 for the types 1 to 5; levels count from zero.
TEST_F(PlayerAbilityTest, UnlockLevelsAreFiveLevelsApart) {
    for (int type = 1; type <= 5; ++type) {
        EXPECT_EQ(Loaded(type).GetLevelToUnlock(), type * 5 - 1);
    }
}

TEST_F(PlayerAbilityTest, UnlocksOnReachingItsLevelWithNoCooldownToWait) {
    PlayerAbility ability = Loaded(PlayerAbility::ABILITY_AUTOCLICK);
    owner.maximumReachedLevel = 3;
    ability.Update();
    EXPECT_FALSE(ability.IsUnlocked());
    EXPECT_FALSE(ability.CanActivate());

    owner.maximumReachedLevel = 4;
    // The level alone answers IsUnlocked; activation waits for the button's next Update.
    EXPECT_TRUE(ability.IsUnlocked());
    EXPECT_FALSE(ability.CanActivate());
    ability.Update();
    EXPECT_TRUE(ability.CanActivate());
    // The stored time of 0 lies far more than 600 seconds before the fake clock, so no wait
    // remains.
    EXPECT_EQ(ability.GetTimeToActivate(), 0);
}

// Both periods are measured from the activation time, so the 600 seconds of cooldown include the
// 20 seconds of effect.
TEST_F(PlayerAbilityTest, RunsForItsDurationAndRechargesFromTheActivation) {
    PlayerAbility ability = Loaded(PlayerAbility::ABILITY_DAMAGE_BOOST);
    owner.maximumReachedLevel = 14;
    ability.Update();
    const double t = owner.now;
    ability.Activate();
    EXPECT_TRUE(ability.IsActive());
    EXPECT_EQ(ability.GetActiveTimeLeft(), 20);
    EXPECT_EQ(ability.GetTimeToActivate(), 600);
    EXPECT_EQ(owner.stored, std::vector<double>{t});

    owner.now = t + 12.5;
    ability.Update();
    // 7.5 seconds are left; the fraction is dropped.
    EXPECT_EQ(ability.GetActiveTimeLeft(), 7);
    owner.now = t + 20.0;
    ability.Update();
    EXPECT_TRUE(ability.IsActive()); // elapsed 20 is not above 20
    owner.now = t + 20.01;
    ability.Update();
    EXPECT_FALSE(ability.IsActive());
    EXPECT_EQ(ability.GetActiveTimeLeft(), 0);

    // The cooldown is read straight from the clock, so no Update is needed from here on. Its end
    // is inclusive: at exactly 600 seconds the ability can be used, whereas the effect still runs
    // at exactly 20.
    owner.now = t + 599.0;
    EXPECT_EQ(ability.GetTimeToActivate(), 1);
    EXPECT_FALSE(ability.CanActivate());
    owner.now = t + 600.0;
    EXPECT_TRUE(ability.CanActivate());
    EXPECT_EQ(ability.GetTimeToActivate(), 0);
}

// The active state is a flag that time alone does not clear. Until Update runs, the time left is
// simply 20 - 100 = -80, so a caller must be ready for a negative value.
TEST_F(PlayerAbilityTest, ABoostIsOnlyEndedByUpdate) {
    PlayerAbility ability = Loaded(PlayerAbility::ABILITY_COIN_BOOST);
    // Unlocks directly, as the fake owner's level is still 0.
    ability.SetUnlocked();
    ability.Activate();
    owner.now += 100.0;
    EXPECT_TRUE(ability.IsActive());
    EXPECT_EQ(ability.GetActiveTimeLeft(), -80);
    ability.Update();
    EXPECT_FALSE(ability.IsActive());
}

// Only the activation time survives a restart, not the active flag. Five seconds after the
// activation the effect is gone although 15 seconds were left, and 600 - 5 = 595 seconds of
// cooldown remain.
TEST_F(PlayerAbilityTest, AfterARestartTheBoostIsOffButTheCooldownGoesOn) {
    const double activatedAt = owner.now - 5.0;
    PlayerAbility ability = Loaded(PlayerAbility::ABILITY_CRIT_CHANCE, activatedAt);
    owner.maximumReachedLevel = 20;
    ability.Update();
    EXPECT_FALSE(ability.IsActive());
    EXPECT_FALSE(ability.CanActivate());
    EXPECT_EQ(ability.GetTimeToActivate(), 595);
}

// Update latches the unlock. Type 1 passed its level 4 before the fall and keeps the unlock; type
// 5 needs level 24, which was not reached, so it stays locked.
TEST_F(PlayerAbilityTest, UnlockedAbilitiesStayUnlockedWhenTheLevelFalls) {
    PlayerAbility unlocked = Loaded(PlayerAbility::ABILITY_AUTOCLICK);
    PlayerAbility never = Loaded(PlayerAbility::ABILITY_COIN_CLICK);
    owner.maximumReachedLevel = 10;
    unlocked.Update();
    never.Update();

    owner.maximumReachedLevel = 0; // reincarnation
    unlocked.Update();
    never.Update();
    EXPECT_TRUE(unlocked.IsUnlocked());
    EXPECT_TRUE(unlocked.CanActivate());
    EXPECT_FALSE(never.IsUnlocked());
    EXPECT_FALSE(never.CanActivate());
}

// When the clock reads earlier than at the last reading, the activation time is moved back by the
// same amount, which keeps the elapsed time. With 5 seconds played, 15 of 20 and 595 of 600
// remain. If no reading was taken in those 5 seconds, they cannot be told from the jump and the
// full 20 and 600 are left.
TEST_F(PlayerAbilityTest, AClockMovedBackLengthensNeitherTheBoostNorTheCooldown) {
    const struct {
        double playedBefore;
        double movedBack;
        bool followed; // whether a frame read the clock between the activation and the move
        int activeLeft;
        int toActivate;
    } cases[] = {
        {5.0, 86400.0, true, 15, 595}, // a day back just after the activation
        {5.0, 3600.0, true, 15, 595},  {30.0, 86400.0, true, 0, 570},  // the boost was over
        {0.0, 1.0, true, 20, 600},     {5.0, 86400.0, false, 20, 600}, // never past the length
    };
    for (const auto& c : cases) {
        // The owner is shared by all cases, so its clock and its list of stored times are reset
        // for each one.
        owner.now = 1.0e9;
        owner.stored.clear();
        PlayerAbility ability = Loaded(PlayerAbility::ABILITY_AUTOCLICK);
        ability.SetUnlocked();
        ability.Activate();
        // Takes the first clock reading right at the activation, as the base that a later jump is
        // measured against.
        ability.FollowWallClock(owner.now);
        owner.now += c.playedBefore;
        if (c.followed) {
            ability.FollowWallClock(owner.now);
        }
        ability.Update();
        owner.now -= c.movedBack;
        ability.FollowWallClock(owner.now);
        ability.Update();
        EXPECT_EQ(ability.GetActiveTimeLeft(), c.activeLeft)
            << c.playedBefore << " " << c.movedBack;
        EXPECT_EQ(ability.GetTimeToActivate(), c.toActivate)
            << c.playedBefore << " " << c.movedBack;
        // The moved activation time is stored, so a restart keeps the countdown.
        EXPECT_EQ(owner.stored.back(), ability.GetLastActiveTime());

        // Waiting exactly the time reported above must make the ability ready, which ties the
        // displayed countdown to the real one.
        owner.now += c.toActivate;
        ability.FollowWallClock(owner.now);
        ability.Update();
        EXPECT_FALSE(ability.IsActive()) << c.playedBefore << " " << c.movedBack;
        EXPECT_TRUE(ability.CanActivate()) << c.playedBefore << " " << c.movedBack;
    }
}

// A plain difference would give an enormous or infinite wait. The countdown is limited to one full
// cooldown even before the clock is followed, and FollowWallClock then replaces the stored time
// with the present, so the wait really ends after 600 seconds.
TEST_F(PlayerAbilityTest, ATimeFarInTheFutureCountsAsNow) {
    for (const double time : {1e300, static_cast<double>(INFINITY)}) {
        PlayerAbility ability = Loaded(PlayerAbility::ABILITY_AUTOCLICK, time);
        ability.SetUnlocked();
        EXPECT_EQ(ability.GetTimeToActivate(), 600) << time;
        ability.FollowWallClock(owner.now);
        EXPECT_EQ(ability.GetLastActiveTime(), owner.now) << time;
        owner.now += 600.0;
        EXPECT_TRUE(ability.CanActivate()) << time;
    }
}

// The index is type - 1 and must lie within the array: type 4 needs index 3, which three sprites
// do not have, and type 0 would give a negative index. Both yield -1.
TEST_F(PlayerAbilityTest, IconIsTheTypesSpriteWhenTheArrayHasIt) {
    for (int type = 1; type <= 5; ++type) {
        EXPECT_EQ(Loaded(type).GetIconIndex(5), type - 1);
    }
    EXPECT_EQ(Loaded(4).GetIconIndex(3), -1);
    EXPECT_EQ(Loaded(0).GetIconIndex(5), -1);
    EXPECT_EQ(Loaded(1).GetIconIndex(0), -1);
}

class PlayerAbilityDescriptionTest : public PlayerAbilityTest {
protected:
    // Runs after the members are constructed, so the session exists when the table is filled.
    void SetUp() override {
        Vocab::SetLang(Vocab::ENGLISH);
        Vocab::LoadCsv("PlayerAbilityAutoClick,,,+$ taps\n"
                       "PlayerAbilityCritChance,,,+50% crit ($)\n"
                       "PlayerAbilityDamageBoost,,,+$% damage\n"
                       "PlayerAbilityCoinBoost,,,+$% coins\n"
                       "PlayerAbilityCoinClick,,,$% of damage\n");
    }

    platform::MemoryKeyValueStore store;
    platform::WallClock clock;
    platform::FrameClock frames;
    GameSession session{store, clock, frames, 1};
};

// The critical chance text keeps its dollar sign, because no number is filled in for that type.
// The coin click share doubles from 5 to 10 while the rewarded video is active, and a type without
// a text gives an empty string.
TEST_F(PlayerAbilityDescriptionTest, FillsInEachAbilitysNumber) {
    EXPECT_EQ(Loaded(1).GetDescription(), "+10 taps");
    EXPECT_EQ(Loaded(2).GetDescription(), "+50% crit ($)");
    EXPECT_EQ(Loaded(3).GetDescription(), "+100% damage");
    EXPECT_EQ(Loaded(4).GetDescription(), "+100% coins");
    EXPECT_EQ(Loaded(5).GetDescription(), "5% of damage");
    owner.videoActive = true;
    EXPECT_EQ(Loaded(5).GetDescription(), "10% of damage");
    EXPECT_EQ(Loaded(6).GetDescription(), "");
}

} // namespace
} // namespace tapquest
