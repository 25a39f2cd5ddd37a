/*
 * Follows the panel that opens when an ability button is tapped, from its text and enabled state
 * to activation and closing. The panel decides on opening whether its activate button works and
 * doesn't look again, so several tests reopen it to see a new state. A press on the activate
 * button keeps it open until the ability starts; a press elsewhere closes it. The ability's own
 * timing runs on the wall clock, which the tests move by hand.
 */
#include "ui/PanelActivateAbilityScript.h"

#include "content/SoundClips.h"
#include "economy/PlayerAbility.h"
#include "platform/Button.h"
#include "platform/Text.h"
#include "ui/AbilityFixture.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

struct PanelActivateAbilityScriptTest : AbilityFixture {
    std::string Description() { return Panel().textAbilityDescription_->GetText(); }
    std::string ActivateText() {
        return Panel().buttonActivateAbility_->GetComponentInChildren<platform::Text>()->GetText();
    }
    bool ActivateEnabled() {
        return Panel().buttonActivateAbility_->GetComponent<platform::Button>()->interactable;
    }
};

TEST_F(PanelActivateAbilityScriptTest, ShowsTheDescriptionWithDurationAndCooldown) {
    Unlock(0);
    TapButton(0);
    ASSERT_EQ(Panels().size(), 1u);
    EXPECT_EQ(Description(), "+10 auto taps per second\nDuration (s): 20\nCooldown (s): 600");
    EXPECT_EQ(ActivateText(), "Activate");
    EXPECT_TRUE(ActivateEnabled());
    EXPECT_EQ(Sounds(SoundClips::WindowOpen), 1u);
}

TEST_F(PanelActivateAbilityScriptTest, ALockedAbilityShowsWhatUnlocksItAndCannotBeActivated) {
    TapButton(1);
    EXPECT_EQ(Description(), "Unlocks at level 10");
    EXPECT_FALSE(ActivateEnabled());
    // The tap lands on a disabled button, so nothing starts, but it still counts as a press on the
    // button and the panel stays.
    TapActivate();
    ASSERT_EQ(Panels().size(), 1u);
    EXPECT_FALSE(Ability(1).IsActive());
    // Calling the method directly passes by the disabled button and shows that ActivateAbility
    // itself refuses a locked ability.
    Panel().ActivateAbility();
    EXPECT_FALSE(Ability(1).IsActive());
}

TEST_F(PanelActivateAbilityScriptTest, ActivatingStartsTheAbilityPlaysItsSoundAndCloses) {
    Unlock(0);
    TapButton(0);
    TapActivate();
    EXPECT_TRUE(Ability(0).IsActive());
    EXPECT_TRUE(Panels().empty());
    EXPECT_EQ(Sounds(SoundClips::UseAbility), 1u);
    // The activation time is stored, so the cooldown outlives the run.
    EXPECT_DOUBLE_EQ(PlayerData::Get().LoadDouble("abilityacttime1"),
                     Ability(0).GetLastActiveTime());

    // Opened while the boost runs, the panel says so.
    TapButton(0);
    EXPECT_EQ(ActivateText(), "Active");
    EXPECT_FALSE(ActivateEnabled());
}

TEST_F(PanelActivateAbilityScriptTest,
       OpenedDuringTheCooldownItStaysDisabledEvenOnceTheCooldownEnds) {
    Unlock(0);
    TapButton(0);
    TapActivate();
    // After 300 seconds the 20-second boost is over but the 600-second cooldown is not, so the
    // text is back to Activate while the button is disabled.
    MoveWallClock(300);
    TapButton(0);
    EXPECT_EQ(ActivateText(), "Activate");
    EXPECT_FALSE(ActivateEnabled());
    MoveWallClock(300);
    // The ability is ready now, so the tap below can fail only because the open panel kept the
    // state it was opened with.
    ASSERT_TRUE(Ability(0).CanActivate());
    TapActivate();
    EXPECT_FALSE(ActivateEnabled());
    EXPECT_EQ(Panels().size(), 1u);
    EXPECT_FALSE(Ability(0).IsActive());
}

TEST_F(PanelActivateAbilityScriptTest, TappingAnotherAbilityButtonReplacesThePanel) {
    Unlock(1);
    TapButton(0);
    TapButton(1);
    // Lets the replaced panel finish its destruction before the panels are counted.
    Frame();
    ASSERT_EQ(Panels().size(), 1u);
    // Searching backwards from position 0 matches only at the start, so this tests the beginning
    // of the text and leaves out duration and cooldown.
    EXPECT_EQ(Description().rfind("+50% critical hit chance", 0), 0u);
}

TEST_F(PanelActivateAbilityScriptTest, APressAnywhereButOnTheActivateButtonClosesIt) {
    Unlock(0);
    // The first two names are children of the panel, so even a press inside it closes it; the
    // third is no object but stands for a fixed screen point.
    for (const char* target : {"TextAbilityDescription", "ButtonClose", "outside"}) {
        TapButton(0);
        ASSERT_EQ(Panels().size(), 1u) << target;
        // Sounds add up over the passes, so each pass compares with the count taken just before
        // its own press.
        const std::size_t closes = Sounds(SoundClips::WindowClose);
        platform::GameObject& panel = Panel().GetGameObject();
        const platform::Vector2 point = std::string(target) == "outside"
                                            ? platform::Vector2{500.0f, 20.0f}
                                            : CentreOf(*panel.FindChild(target));
        Tap(point);
        EXPECT_TRUE(Panels().empty()) << target;
        EXPECT_EQ(Sounds(SoundClips::WindowClose), closes + 1) << target;
        EXPECT_FALSE(Ability(0).IsActive()) << target;
    }
}

TEST_F(PanelActivateAbilityScriptTest, APressOnTheActivateButtonsEdgeKeepsThePanel) {
    Unlock(0);
    TapButton(1);
    const platform::Rect rect = Panel().buttonActivateAbility_->GetRectTransform()->ScreenRect();
    // The pointer goes down on the middle of the left edge and isn't released, so no click
    // follows: this tests only whether the edge counts as part of the button.
    Frame([&](platform::Input& input) {
        input.MovePointer({rect.x, rect.y + rect.height / 2});
        input.PressButton(platform::Input::PRIMARY);
    });
    EXPECT_EQ(Panels().size(), 1u);
}

TEST_F(PanelActivateAbilityScriptTest, ComesUpCentredAcrossTheScreenAtTheHeightOfTheTap) {
    for (std::size_t index : {0u, 1u}) {
        // Read before the tap, since the expected height is that of the button as it was tapped.
        const platform::Vector2 tap = CentreOf(Button(index).GetGameObject());
        TapButton(index);
        const platform::Vector2 centre = CentreOf(Panel().GetGameObject());
        EXPECT_NEAR(centre.x, engine.GetScreen().Width() / 2, 0.5f) << index;
        EXPECT_NEAR(centre.y, tap.y, 0.5f) << index;
    }
}

} // namespace
} // namespace tapquest
