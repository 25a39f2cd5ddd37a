#include "economy/PlayerAbility.h"

#include "FakeAbilityOwner.h"
#include "core/GameSession.h"
#include "core/Vocab.h"
#include "platform/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

class PlayerAbilityTest : public testing::Test {
protected:
    // An ability as the load builds it: game timings, and a first start's stored time of 0.
    PlayerAbility Loaded(int type, double lastActiveTime = 0.0) {
        PlayerAbility ability(owner, type, PlayerAbility::DURATION_SECONDS,
                              PlayerAbility::COOLDOWN_SECONDS);
        ability.SetLastActiveTime(lastActiveTime);
        return ability;
    }

    FakeAbilityOwner owner;
};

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
    EXPECT_EQ(ability.GetTimeToActivate(), 0);
}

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
    EXPECT_EQ(ability.GetActiveTimeLeft(), 7);
    owner.now = t + 20.0;
    ability.Update();
    EXPECT_TRUE(ability.IsActive()); // elapsed 20 is not above 20
    owner.now = t + 20.01;
    ability.Update();
    EXPECT_FALSE(ability.IsActive());
    EXPECT_EQ(ability.GetActiveTimeLeft(), 0);

    owner.now = t + 599.0;
    EXPECT_EQ(ability.GetTimeToActivate(), 1);
    EXPECT_FALSE(ability.CanActivate());
    owner.now = t + 600.0;
    EXPECT_TRUE(ability.CanActivate());
    EXPECT_EQ(ability.GetTimeToActivate(), 0);
}

TEST_F(PlayerAbilityTest, ABoostIsOnlyEndedByUpdate) {
    PlayerAbility ability = Loaded(PlayerAbility::ABILITY_COIN_BOOST);
    ability.SetUnlocked();
    ability.Activate();
    owner.now += 100.0;
    EXPECT_TRUE(ability.IsActive());
    EXPECT_EQ(ability.GetActiveTimeLeft(), -80);
    ability.Update();
    EXPECT_FALSE(ability.IsActive());
}

TEST_F(PlayerAbilityTest, AfterARestartTheBoostIsOffButTheCooldownGoesOn) {
    const double activatedAt = owner.now - 5.0;
    PlayerAbility ability = Loaded(PlayerAbility::ABILITY_CRIT_CHANCE, activatedAt);
    owner.maximumReachedLevel = 20;
    ability.Update();
    EXPECT_FALSE(ability.IsActive());
    EXPECT_FALSE(ability.CanActivate());
    EXPECT_EQ(ability.GetTimeToActivate(), 595);
}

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

TEST_F(PlayerAbilityTest, ClockSetBackLengthensTheCooldown) {
    PlayerAbility ability = Loaded(PlayerAbility::ABILITY_AUTOCLICK);
    ability.SetUnlocked();
    ability.Activate();
    owner.now -= 3600.0;
    EXPECT_EQ(ability.GetTimeToActivate(), 4200);
    EXPECT_FALSE(ability.CanActivate());
}

TEST_F(PlayerAbilityTest, CorruptTimesGiveClampedCountdowns) {
    PlayerAbility ability = Loaded(PlayerAbility::ABILITY_AUTOCLICK, 1e300);
    EXPECT_EQ(ability.GetTimeToActivate(), 2147483647);
}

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
