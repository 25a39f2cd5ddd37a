#include "game/KeyboardShortcuts.h"

#include "economy/PlayerAbility.h"
#include "game/GameSceneFixture.h"
#include "meta/TutorialOverlayScript.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/RewardedVideoOverlay.h"
#include "platform/SpriteRenderer.h"
#include "ui/ButtonAbilityScript.h"
#include "ui/PanelActivateAbilityScript.h"
#include "ui/WindowGui.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tapquest {
namespace {

using platform::Key;
using Names = std::vector<std::string>;

// The game scene with its tutorials seen, played from the keyboard.
struct KeyboardShortcutsTest : GameSceneFixture {
    void Start() {
        SkipTutorials();
        LoadGame();
    }
    // A key pressed for a frame and let go in the next, as the scenario's `key` does.
    void Press(Key key) {
        Frame([key](platform::Input& input) { input.PressKey(key); });
        Frame([key](platform::Input& input) { input.ReleaseKey(key); });
    }
    std::vector<PanelActivateAbilityScript*> Panels() {
        return Scene().FindObjectsOfType<PanelActivateAbilityScript>();
    }
    double Taps() { return Player().GetPlayerStat("stat_taps_on_enemies"); }
    // The ability the button at `index` shows.
    PlayerAbility& Ability(std::size_t index) { return Player().GetPlayerAbilities()[index]; }
};

TEST_F(KeyboardShortcutsTest, EscapeOpensTheSettingsAndThenClosesTheTopWindowOnly) {
    Start();
    Press(Key::Escape);
    EXPECT_EQ(Windows(), Names{"WindowSettings"});
    WindowGui::Get().CreateWindowText("Info", "text");
    Frame();
    Press(Key::Escape);
    EXPECT_EQ(Windows(), Names{"WindowSettings"});
    Press(Key::Escape);
    EXPECT_EQ(Windows(), Names{});
}

TEST_F(KeyboardShortcutsTest, EscapeLeavesTheDailyRewardToItsClaim) {
    ForgetDailyReward();
    Start();
    Play(0.5);
    ASSERT_EQ(Windows(), Names{"WindowDailyReward"});
    Press(Key::Escape);
    EXPECT_EQ(Windows(), Names{"WindowDailyReward"});
}

TEST_F(KeyboardShortcutsTest, EscapeClosesAnOpenAbilityPanelBeforeItOpensTheSettings) {
    Start();
    Press(Key::Digit2);
    ASSERT_EQ(Panels().size(), 1u);
    Press(Key::Escape);
    EXPECT_TRUE(Panels().empty());
    EXPECT_EQ(Windows(), Names{});
}

TEST_F(KeyboardShortcutsTest, ADigitOpensItsButtonsPanelBesideItAndAgainActivatesTheAbility) {
    Player().SetCurrentGameLevel(Ability(0).GetLevelToUnlock());
    Start();
    Frame();
    Press(Key::Digit1);
    ASSERT_EQ(Panels().size(), 1u);
    EXPECT_EQ(Panels()[0]->GetPlayerAbility(), &Ability(0));
    // No pointer is on the screen: the panel stands at the button's height.
    const float buttonY =
        GetLogic().GetAbilityButton(0)->GetGameObject().GetRectTransform()->ScreenRect().Center().y;
    EXPECT_NEAR(Panels()[0]->GetGameObject().GetRectTransform()->ScreenRect().Center().y, buttonY,
                1.0f);
    Press(Key::Digit1);
    EXPECT_TRUE(Ability(0).IsActive());
    EXPECT_TRUE(Panels().empty());
    // Another digit opens its own panel in place of the open one; a locked ability is only
    // described, and pressing its digit again activates nothing.
    Press(Key::Digit1);
    Press(Key::Digit5);
    ASSERT_EQ(Panels().size(), 1u);
    EXPECT_EQ(Panels()[0]->GetPlayerAbility(), &Ability(4));
    Press(Key::Digit5);
    EXPECT_FALSE(Ability(4).IsActive());
    EXPECT_EQ(Panels().size(), 1u);
}

TEST_F(KeyboardShortcutsTest, SpaceTapsTheEnemyOncePerPressShowingTheHitOnIt) {
    Start();
    const double health = Enemy().GetHealth();
    const platform::Vector2 middle = platform::Camera::Main(Scene())->WorldToScreenPoint(
        Enemy().GetGameObject().GetComponent<platform::SpriteRenderer>()->WorldBounds().Center());
    Frame([](platform::Input& input) { input.PressKey(Key::Space); });
    EXPECT_EQ(Taps(), 1.0);
    EXPECT_LT(Enemy().GetHealth(), health);
    // The damage number sets out from the enemy's middle, not from the corner where no pointer
    // is; one frame of its flight has passed.
    const platform::Vector2 label =
        Object("GuiCanvas").Children().back()->GetTransform().Position();
    EXPECT_LT((label - middle).Length(), 30.0f) << label.x << " " << label.y;
    // A held key, however long the system repeats it, is one tap.
    for (int frame = 0; frame < 30; ++frame) {
        Frame([](platform::Input& input) { input.PressKey(Key::Space); });
    }
    EXPECT_EQ(Taps(), 1.0);
    Frame([](platform::Input& input) { input.ReleaseKey(Key::Space); });
    Press(Key::Space);
    EXPECT_EQ(Taps(), 2.0);
}

TEST_F(KeyboardShortcutsTest, DigitsAndSpaceWaitWhileAWindowCoversTheGame) {
    Start();
    Press(Key::Escape);
    ASSERT_EQ(Windows(), Names{"WindowSettings"});
    Press(Key::Space);
    Press(Key::Digit1);
    EXPECT_EQ(Taps(), 0.0);
    EXPECT_TRUE(Panels().empty());
    EXPECT_EQ(Windows(), Names{"WindowSettings"});
}

TEST_F(KeyboardShortcutsTest, ATutorialIsEndedOnlyByItsOwnControls) {
    LoadGame();
    Play(1.0);
    ASSERT_NE(Scene().FindObjectOfType<TutorialOverlayScript>(), nullptr);
    for (const Key key : {Key::Escape, Key::Space, Key::Digit1}) {
        Press(key);
    }
    EXPECT_NE(Scene().FindObjectOfType<TutorialOverlayScript>(), nullptr);
    EXPECT_EQ(Windows(), Names{});
    EXPECT_EQ(Taps(), 0.0);
    EXPECT_TRUE(Panels().empty());
}

TEST_F(KeyboardShortcutsTest, NoKeyReachesTheGameWhileTheVideoPlays) {
    Start();
    platform::RewardedVideoOverlay::Show(Scene(), 5.0, 1000, platform::AdCaptions{}, {}, {});
    for (const Key key : {Key::Escape, Key::Space, Key::Digit1}) {
        Press(key);
    }
    EXPECT_EQ(Windows(), Names{});
    EXPECT_EQ(Taps(), 0.0);
    EXPECT_TRUE(Panels().empty());
}

} // namespace
} // namespace tapquest
