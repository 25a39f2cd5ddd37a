/*
 * Checks the press feedback of interface buttons: the button shrinks while held and returns to
 * full size on release or when the pointer leaves it. Presses and releases go in as pointer input,
 * one frame each, to a button in the middle of the game canvas. The scale is tweened, so the tests
 * play 0.1 seconds before they read it.
 */
#include "ui/ScaleOnMouseDownScript.h"

#include "platform/TweenService.h"
#include "ui/UiFixture.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

struct ScaleOnMouseDownScriptTest : UiFixture {
    platform::GameObject* button = nullptr;

    ScaleOnMouseDownScriptTest() {
        Load([this](platform::Scene&) {
            button =
                &InterfaceBuilder::LabelledButton(*gameCanvas, "Pressed", "ButtonGreen",
                                                  InterfaceBuilder::CENTER, {400.0f, 200.0f}, {});
        });
    }
    float Scale() { return button->GetTransform().localScale.x; }
    platform::Vector2 Centre() { return button->GetRectTransform()->ScreenRect().Center(); }
    void Press(platform::Vector2 at) {
        Frame([at](platform::Input& input) {
            // The move comes before the press within the same frame, so the press lands at the
            // given point.
            input.MovePointer(at);
            input.PressButton(platform::Input::PRIMARY);
        });
    }
    void Release(platform::Vector2 at) {
        Frame([at](platform::Input& input) {
            input.MovePointer(at);
            input.ReleaseButton(platform::Input::PRIMARY);
        });
    }
};

TEST_F(ScaleOnMouseDownScriptTest, AButtonShrinksWhilePressedAndSpringsBackOnRelease) {
    Press(Centre());
    Play(0.1);
    EXPECT_FLOAT_EQ(Scale(), ScaleOnMouseDownScript::PRESSED_SCALE);
    Release(Centre());
    Play(0.1);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ScaleOnMouseDownScriptTest, DraggingOffTheButtonRestoresItBeforeTheRelease) {
    Press(Centre());
    Play(0.1);
    const platform::Vector2 away{5.0f, 5.0f};
    // The primary button is still held during this move, so the recovery comes from leaving the
    // button.
    Frame([away](platform::Input& input) { input.MovePointer(away); });
    Play(0.1);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Release(away);
    Play(0.1);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ScaleOnMouseDownScriptTest, AWorldObjectIgnoresThePress) {
    platform::GameObject& world = Scene().CreateObject("World");
    auto& feedback = world.AddComponent<ScaleOnMouseDownScript>();
    // Called by hand, without pointer input. The empty tween list shows that nothing was started,
    // not merely that the scale has not moved yet.
    feedback.OnPointerDown({});
    EXPECT_EQ(Scene().Tweens().ActiveCount(), 0u);
}

} // namespace
} // namespace tapquest
