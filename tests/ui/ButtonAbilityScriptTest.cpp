/*
 * Follows an ability button from locked through ready and boosting to cooling down, read from its
 * label and opacity. A boost is started by Unlock(), TapButton() and TapActivate() in that order,
 * because the activation button is on the panel that the first tap opens. Time then moves by the
 * wall clock, which also carries the cooldown across a restart.
 */
#include "ui/ButtonAbilityScript.h"

#include "core/TexturesScript.h"
#include "economy/PlayerAbility.h"
#include "platform/Image.h"
#include "ui/AbilityFixture.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

using ButtonAbilityScriptTest = AbilityFixture;

TEST_F(ButtonAbilityScriptTest, ShowsTheAbilitysIcon) {
    const auto& icons = Scene().FindObjectOfType<TexturesScript>(true)->abilityIconSprites_;
    for (std::size_t i = 0; i < 2; ++i) {
        const auto* icon = Button(i).icon_->GetComponent<platform::Image>();
        EXPECT_TRUE(icon->IsEnabled());
        EXPECT_EQ(icon->sprite, icons.at(i));
    }
}

TEST_F(ButtonAbilityScriptTest, ALockedButtonIsFadedWithItsUnlockLevelUntilTheLevelIsReached) {
    EXPECT_EQ(Label(0), "5");
    EXPECT_EQ(Label(1), "10");
    EXPECT_FLOAT_EQ(Alpha(0), 0.5f);
    EXPECT_FLOAT_EQ(Alpha(1), 0.5f);

    // Level 3 is still short of the unlock, and the label must keep naming the level needed
    // instead of counting down the levels left.
    PlayerData::Get().SetCurrentGameLevel(3);
    Frame();
    EXPECT_EQ(Label(0), "5");

    Unlock(0);
    EXPECT_EQ(Label(0), "");
    EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
    EXPECT_EQ(Label(1), "10");
    EXPECT_FLOAT_EQ(Alpha(1), 0.5f);
}

// The boost lasts 20 seconds and the cooldown 600, both from the activation. After 10 + 10 + 1 =
// 21 seconds the label shows 600 - 21 = 579; after 578 more it shows 1.
TEST_F(ButtonAbilityScriptTest, CountsTheBoostDownThenTheCooldownThenGoesEmpty) {
    Unlock(0);
    TapButton(0);
    TapActivate();
    EXPECT_TRUE(Ability(0).IsActive());
    EXPECT_EQ(Label(0), "20");

    MoveWallClock(10);
    EXPECT_EQ(Label(0), "10");
    // Twenty seconds in, the boost still runs.
    MoveWallClock(10);
    EXPECT_TRUE(Ability(0).IsActive());
    EXPECT_EQ(Label(0), "0");
    // The cooldown counts from the activation, not from the end of the boost.
    MoveWallClock(1);
    EXPECT_FALSE(Ability(0).IsActive());
    EXPECT_FALSE(PlayerData::Get().IsPlayerAbilityActive(PlayerAbility::ABILITY_AUTOCLICK));
    EXPECT_EQ(Label(0), "579");
    MoveWallClock(578);
    EXPECT_EQ(Label(0), "1");
    MoveWallClock(1);
    EXPECT_TRUE(Ability(0).CanActivate());
    EXPECT_EQ(Label(0), "");
}

TEST_F(ButtonAbilityScriptTest, TheCooldownSurvivesARestartAndFollowsTheWallClock) {
    struct Case {
        double secondsBeforeRestart;
        const char* label;
    };
    // Setting the clock back never lengthens the cooldown past its length.
    for (const Case& c : {Case{5.0, "595"}, Case{-100.0, "600"}, Case{600.0, ""}}) {
        Relaunch();
        Unlock(0);
        // Past any cooldown the case before left.
        MoveWallClock(1000);
        TapButton(0);
        TapActivate();
        ASSERT_TRUE(Ability(0).IsActive()) << c.secondsBeforeRestart;

        engine.Wall().Move(c.secondsBeforeRestart);
        Relaunch();
        // Five seconds would still be inside the 20-second boost, so this shows that a restart
        // ends the boost and keeps only the cooldown.
        EXPECT_FALSE(Ability(0).IsActive()) << c.secondsBeforeRestart;
        EXPECT_FLOAT_EQ(Alpha(0), 1.0f) << c.secondsBeforeRestart;
        EXPECT_EQ(Label(0), c.label) << c.secondsBeforeRestart;
    }
}

TEST_F(ButtonAbilityScriptTest, AButtonWithoutAnAbilityDoesNothing) {
    // The copy never gets an Initialize() call, so it has no ability to show or activate.
    platform::GameObject& extra =
        Scene().Copy(Button(0).GetGameObject(), Scene().Find("GuiCanvas"));
    auto& button = *extra.GetComponent<ButtonAbilityScript>();
    Frame();
    EXPECT_EQ(button.label_->GetText(), "");
    button.OnClickAbility();
    EXPECT_TRUE(Panels().empty());
}

} // namespace
} // namespace tapquest
