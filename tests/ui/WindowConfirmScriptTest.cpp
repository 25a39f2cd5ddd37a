/*
 * Checks the confirmation window: its texts, its two buttons and the way it keeps taps from the
 * game behind it. The constructor opens the window with an action that only counts its runs, then
 * lets one frame pass before a test touches it.
 */
#include "ui/WindowConfirmScript.h"

#include "content/InterfaceBuilder.h"
#include "platform/Button.h"
#include "platform/Text.h"
#include "ui/UiFixture.h"
#include "ui/WindowTextScript.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

struct WindowConfirmScriptTest : UiFixture {
    int confirmed = 0;
    platform::GameObject* window = nullptr;

    WindowConfirmScriptTest() {
        Load();
        window = &WindowGui::Get().CreateWindowConfirm("Reincarnation", "Sure?",
                                                       [this] { ++confirmed; });
        Frame();
    }
    // The name must belong to an object inside the window, as the search result is dereferenced
    // directly.
    platform::GameObject& Button(const char* name) { return *window->FindChild(name); }
};

TEST_F(WindowConfirmScriptTest, ShowsItsTextAndLabelsTheButtons) {
    const WindowTextScript& text = *window->GetComponent<WindowTextScript>();
    EXPECT_EQ(text.title_->GetText(), "Reincarnation");
    EXPECT_EQ(text.description_->GetText(), "Sure?");
    EXPECT_EQ(InterfaceBuilder::ButtonLabel(Button("ButtonConfirm")).GetText(), "Yes");
    EXPECT_EQ(InterfaceBuilder::ButtonLabel(Button("ButtonCancel")).GetText(), "No");
}

TEST_F(WindowConfirmScriptTest, CancelClosesWithoutTheAction) {
    TapObject(Button("ButtonCancel"));
    EXPECT_EQ(confirmed, 0);
    EXPECT_TRUE(WindowGui::Get().IsEmpty());
    // Loading ends by clearing the audio record, so the one clip found is from this closing.
    EXPECT_EQ(PlayedCount(SoundClips::WindowClose), 1);
}

TEST_F(WindowConfirmScriptTest, ConfirmRunsTheActionOnceAndCloses) {
    TapObject(Button("ButtonConfirm"));
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(WindowGui::Get().IsEmpty());
}

TEST_F(WindowConfirmScriptTest, TheGameBehindTheWindowTakesNoTap) {
    int behind = 0;
    // Large enough to reach the corner tapped below, so the counter would rise if the window let
    // the tap through.
    platform::GameObject& button = InterfaceBuilder::LabelledButton(
        *gameCanvas, "Behind", "ButtonGreen", InterfaceBuilder::CENTER, {1080.0f, 1920.0f}, {});
    button.GetComponent<platform::Button>()->AddListener([&behind] { ++behind; });
    Tap({10.0f, 10.0f});
    EXPECT_EQ(behind, 0);
    // A tap beside the window does not dismiss it either.
    EXPECT_FALSE(WindowGui::Get().IsEmpty());
}

} // namespace
} // namespace tapquest
