/*
 * Checks the level panel: its wave text, the back and forward buttons, and the marker that pulses
 * while the player stands below the highest level reached. The buttons move the level through a
 * Logic object that is in the scene but disabled, and the tests read the result from the player
 * data. The panel picks up a change on a later frame, so a frame must pass between moving and
 * looking at the marker or texts.
 */
#include "ui/PanelLevelScript.h"

#include "battle/EnemyScript.h"
#include "game/Logic.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/TweenService.h"
#include "player/PlayerData.h"
#include "support/LogCapture.h"
#include "support/Waves.h"
#include "ui/UiFixture.h"
#include "ui/WindowScript.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace tapquest {
namespace {

struct PanelLevelScriptTest : UiFixture {
    PanelLevelScript* panel = nullptr;

    PanelLevelScriptTest() {
        Load([this](platform::Scene& scene) {
            panel = &HudTemplates::BuildLevelPanel(*gameCanvas);
            // The game controller moves the levels; its own start-up stays out of the test.
            auto& logic = scene.CreateObject("Logic").AddComponent<Logic>();
            // Disabled before its first frame, the controller doesn't start by itself, yet the
            // panel can still call it.
            logic.SetEnabled(false);
            // A bare enemy with only a renderer and its script, for the controller to create when
            // it needs one.
            logic.EnemyPrefab = std::make_shared<const platform::ObjectTemplate>(
                [](platform::Scene& s, platform::GameObject* parent) -> platform::GameObject& {
                    platform::GameObject& enemy = s.CreateObject("Enemy", parent);
                    enemy.AddComponent<platform::SpriteRenderer>();
                    enemy.AddComponent<EnemyScript>();
                    return enemy;
                });
        });
    }

    // Enters `level` with `maximum` as the highest level reached.
    void StandAt(int level, int maximum) {
        // Going to the maximum first raises the highest level reached; the second call then steps
        // back without lowering it. In the other order the player would end at the maximum.
        PlayerData::Get().SetCurrentGameLevel(maximum);
        PlayerData::Get().SetCurrentGameLevel(level);
        Frame();
    }
    int Level() { return PlayerData::Get().GetCurrentGameLevel(); }
    bool MarkerShown() { return panel->indicatorLastLevel_->ActiveSelf(); }
    float MarkerScale() { return panel->indicatorLastLevel_->GetTransform().localScale.x; }
};

TEST_F(PanelLevelScriptTest, ShowsTheWaveCounterOrTheBossWord) {
    struct Case {
        int level;
        int wave;
        const char* shown;
    };
    // Levels and waves count from 0 and the text shows the wave plus one, so wave 9 reads 10/10.
    // Levels 4, 9 and 14 are the fifth of their five and show the boss word whatever the wave, as
    // with wave 3 on level 9.
    for (const Case& c : {Case{0, 0, "1/10"}, Case{0, 9, "10/10"}, Case{7, 6, "7/10"},
                          Case{4, 0, "Boss"}, Case{9, 3, "Boss"}, Case{14, 0, "Boss"}}) {
        testsupport::GoToWave(PlayerData::Get(), c.wave);
        StandAt(c.level, c.level);
        EXPECT_EQ(panel->labelWave_->GetText(), c.shown) << "level " << c.level;
        EXPECT_EQ(panel->labelLevel_->GetText(), "Level");
    }
}

TEST_F(PanelLevelScriptTest, BackAtTheFirstLevelAndForwardAtTheHighestDoNothing) {
    TapObject("ButtonLevelBack");
    EXPECT_EQ(Level(), 0);
    StandAt(5, 5);
    TapObject("ButtonLevelForward");
    EXPECT_EQ(Level(), 5);
    // The count covers both taps: a button that can't move the level makes no sound either.
    EXPECT_EQ(PlayedCount(SoundClips::Click), 0);
}

TEST_F(PanelLevelScriptTest, TheButtonsStepWithinTheLevelsReachedKeepingTheWave) {
    StandAt(5, 5);
    testsupport::GoToWave(PlayerData::Get(), 6);
    EXPECT_FALSE(MarkerShown()) << "at the highest level there is nothing ahead";
    TapObject("ButtonLevelBack");
    EXPECT_EQ(Level(), 4);
    EXPECT_EQ(PlayerData::Get().GetCurrentWave(), 6);
    EXPECT_EQ(PlayedCount(SoundClips::Click), 1);
    Frame();
    EXPECT_TRUE(MarkerShown());
    // Forward works here only because level 5 was reached before; it returns to that level and
    // doesn't raise the maximum.
    TapObject("ButtonLevelForward");
    EXPECT_EQ(Level(), 5);
    EXPECT_EQ(PlayerData::Get().GetMaximumReachedLevel(), 5);
    EXPECT_EQ(PlayedCount(SoundClips::Click), 2);
    Frame();
    EXPECT_FALSE(MarkerShown());
}

TEST_F(PanelLevelScriptTest, WithoutASoundPlayerTheLevelChangeStands) {
    StandAt(3, 3);
    Scene().Destroy(sound->GetGameObject());
    Frame();
    // Capturing starts after the sound player is gone, so the message found must come from the
    // click or the frame after it.
    testsupport::LogCapture log;
    panel->OnButtonBackClicked();
    Frame();
    EXPECT_EQ(Level(), 2);
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "no GameSound in the scene"),
              log.lines.end());
}

TEST_F(PanelLevelScriptTest, TheMarkerPulsesUntilAWindowClosesAndIsNotRestarted) {
    StandAt(2, 6);
    // The pulse began two frames ago, as the panel started.
    Play(1.0);
    // The pulse takes one second down to 0.8 and one back to full size. After 2.5 seconds it is on
    // its way down again, which gives a scale that differs from both ends.
    EXPECT_NEAR(MarkerScale(), 0.8f, 0.02f);
    Play(1.0);
    EXPECT_NEAR(MarkerScale(), 1.0f, 0.02f);
    Play(0.5);
    const float stood = MarkerScale();
    EXPECT_LT(stood, 0.99f);

    platform::GameObject& window = WindowGui::Get().CreateWindowText("Info", "");
    Frame();
    // Closing a window ends all tweens in the scene, the marker's too. The panel starts the pulse
    // only once, so the scale must still be the same a second later, though the marker stays
    // visible.
    window.GetComponent<WindowScript>()->Disappear();
    EXPECT_EQ(Scene().Tweens().ActiveCount(), 0u);
    Play(1.0);
    EXPECT_NEAR(MarkerScale(), stood, 0.02f) << "the pulse stays where it was ended";
    EXPECT_TRUE(MarkerShown());
}

} // namespace
} // namespace tapquest
