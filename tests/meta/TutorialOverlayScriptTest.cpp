/*
 * Opens a tutorial overlay by hand over the loaded game and checks how it treats taps, how its
 * hole and arrow follow a target, and when it closes. The fixture silences the game's own
 * tutorials and adds a plain interface object as the target. Opening runs one frame, so the
 * material values are ready to be read. Those values are in the overlay's own units and are
 * converted before they are compared with screen positions. Timing matters in the tap tests,
 * because a tap in the first second does not dismiss the overlay.
 */
#include "meta/TutorialOverlayScript.h"

#include "meta/PanelTextScript.h"
#include "meta/TutorialFixture.h"
#include "platform/Image.h"
#include "platform/Material.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "ui/WindowGui.h"

namespace tapquest {
namespace {

using TO = TutorialOverlayScript;

// An overlay opened by hand over the game scene, whose own tutorials are out of the way.
struct TutorialOverlayScriptTest : TutorialFixture {
    // Counts runs of the target listener, which tells a tap on the target from a tap that merely
    // dismissed the overlay.
    int clicks = 0;
    // A spot on the grass, away from every target.
    const platform::Vector2 elsewhere{60.0f, 600.0f};

    // Tutorials are skipped before the game loads, so that none of them opens an overlay of its
    // own that `Overlay()` could find instead.
    TutorialOverlayScriptTest() {
        SkipTutorials();
        LoadGame();
        platform::GameObject& target =
            Scene().CreateInterfaceObject("Target", &Object("GuiCanvas"));
        target.GetRectTransform()->SetFixed({0.5f, 0.5f}, {200.0f, 120.0f}, {150.0f, 300.0f});
        Frame();
    }

    // A null target is allowed and gives an overlay with text only.
    TO& Open(platform::GameObject* target) {
        TO& overlay = WindowGui::Get().OpenOverlay<TO>("Look here", target, [this] { ++clicks; });
        Frame();
        return overlay;
    }
    // Needs an open overlay: the lookup is not checked for null.
    float Param(const char* name) { return Overlay()->image_->material->GetFloat(name); }
    // The hole's centre is stored in the overlay's local units; its transform turns it into the
    // screen point that the target's rectangle can be compared with.
    platform::Vector2 HoleCentre() {
        return Overlay()->GetGameObject().GetRectTransform()->LocalToWorld().Apply(
            {Param(TO::X_FADE), Param(TO::Y_FADE)});
    }
    platform::Vector2 Centre(const std::string& name) {
        return Object(name).GetRectTransform()->ScreenRect().Center();
    }
};

TEST_F(TutorialOverlayScriptTest, ItMakesTheGameModalAndShowsItsTexts) {
    TO& overlay = Open(&Object("Target"));
    EXPECT_FALSE(WindowGui::Get().IsEmpty());
    EXPECT_EQ(overlay.panelText_->GetText(), "Look here");
    EXPECT_EQ(LabelText("ButtonSkip"), "Skip");
}

TEST_F(TutorialOverlayScriptTest, ATapElsewhereWaitsASecondBeforeItDismisses) {
    Open(&Object("Target"));
    // This tap comes one frame after opening, too early to dismiss. The same tap a second later
    // does, and neither reaches the listener.
    Tap(elsewhere);
    EXPECT_NE(Overlay(), nullptr);
    Play(1.0);
    Tap(elsewhere);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(WindowGui::Get().IsEmpty());
}

TEST_F(TutorialOverlayScriptTest, ATapOnTheTargetRunsTheListenerAndAfterASecondDismissesToo) {
    Open(&Object("Target"));
    // The delay holds back only the dismissal: the listener already runs on this early tap, and
    // again on the later one that closes the overlay.
    Tap(Centre("Target"));
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(Overlay(), nullptr);
    Play(1.0);
    Tap(Centre("Target"));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(TutorialOverlayScriptTest, WithoutTapAnywhereOnlyTheTargetOrTheSkipButtonEndIt) {
    Open(&Object("Target")).SetCanTapAnywhereToSkip(false);
    // Well past the one-second wait, so only the switched-off setting can keep the overlay open.
    Play(1.5);
    Tap(elsewhere);
    EXPECT_NE(Overlay(), nullptr);
    TapObject("ButtonSkip");
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TutorialOverlayScriptTest, AMovingTargetIsFollowedByTheHoleAndTheArrow) {
    TO& overlay = Open(&Object("Target"));
    EXPECT_NEAR(HoleCentre().x, Centre("Target").x, 0.01f);
    EXPECT_NEAR(HoleCentre().y, Centre("Target").y, 0.01f);
    const float width = Object("Target").GetRectTransform()->Size().x;
    // The hole's radius value is the full width of the target, not half of it.
    EXPECT_FLOAT_EQ(Param(TO::R_FADE), width);

    const float x = Param(TO::X_FADE), y = Param(TO::Y_FADE);
    // The target moves after opening, so the next frame has to work out hole and arrow afresh.
    Object("Target").GetRectTransform()->anchoredPosition += {100.0f, -50.0f};
    Frame();
    // Both canvases share the interface reference, so the overlay's units are the bar's.
    EXPECT_NEAR(Param(TO::X_FADE), x + 100.0f, 0.01f);
    EXPECT_NEAR(Param(TO::Y_FADE), y - 50.0f, 0.01f);
    const platform::Vector2 arrow = overlay.arrow_->GetRectTransform()->anchoredPosition;
    EXPECT_FLOAT_EQ(arrow.x, x + 100.0f);
    // The arrow keeps the hole's x, and its y is smaller by about one target width. The bounds of
    // 0.9 and 1.1 widths leave room for a small offset.
    EXPECT_LT(arrow.y, y - 50.0f - 0.9f * width);
    EXPECT_GT(arrow.y, y - 50.0f - 1.1f * width);
    // The tap follows it as well.
    Tap(Centre("Target"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(TutorialOverlayScriptTest, AWorldTargetIsHighlightedWhereTheCameraShowsIt) {
    // A world object has no interface rectangle, so its expected place comes from the sprite's
    // bounds projected through the main camera.
    Open(&Enemy().GetGameObject());
    EXPECT_NEAR(HoleCentre().x, EnemyOnScreen().x, 0.01f);
    EXPECT_NEAR(HoleCentre().y, EnemyOnScreen().y, 0.01f);
    EXPECT_GT(Param(TO::R_FADE), 0.0f);
    Tap(EnemyOnScreen());
    EXPECT_EQ(clicks, 1);
}

TEST_F(TutorialOverlayScriptTest, AGoneTargetLeavesNoHoleAndNoTapOnIt) {
    platform::GameObject& target = Object("Target");
    Open(&target);
    Scene().Destroy(target);
    Frames(2);
    EXPECT_EQ(Param(TO::X_FADE), 0.0f);
    EXPECT_EQ(Param(TO::Y_FADE), 0.0f);
    EXPECT_EQ(Param(TO::R_FADE), 0.0f);
    // The middle of the overlay is where a target at the origin would be.
    Tap(Overlay()->GetGameObject().GetRectTransform()->ScreenRect().Center());
    // The tap comes a few frames after opening, so it cannot dismiss the overlay either; a
    // listener call would mean the zeroed hole still counts as a target.
    EXPECT_EQ(clicks, 0);
    EXPECT_NE(Overlay(), nullptr);
}

TEST_F(TutorialOverlayScriptTest, AHoverListenerEndsTheOverlayOnceItsTargetIsGone) {
    platform::GameObject& target = Object("Target");
    int hovers = 0;
    // With a hover listener the loss of the target closes the overlay, whereas the plain overlay
    // in the test before stays open.
    Open(&target).SetOnHoverListener([&hovers] { ++hovers; });
    MoveTo(Centre("Target"));
    EXPECT_GT(hovers, 0);
    Scene().Destroy(target);
    Frames(2);
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(TutorialOverlayScriptTest, TheTextPanelGoesToAShareOfTheScreenFromTheTop) {
    Open(nullptr).SetTextPanelPosition(0.5f, 0.75f);
    // The panel's new place shows in its screen rectangle only after a frame.
    Frame();
    const platform::Screen& screen = Scene().GetScreen();
    EXPECT_NEAR(Centre("PanelText").x, 0.5f * float(screen.Width()), 0.01f);
    EXPECT_NEAR(Centre("PanelText").y, 0.75f * float(screen.Height()), 0.01f);
}

} // namespace
} // namespace tapquest
