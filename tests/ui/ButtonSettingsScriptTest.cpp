/*
 * Builds just the settings button, taps it and expects the newest window to be the settings
 * window; the emptiness check comes first because back() needs a child.
 */
#include "ui/ButtonSettingsScript.h"

#include "ui/UiFixture.h"
#include "ui/WindowSettings.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

struct ButtonSettingsScriptTest : UiFixture {};

TEST_F(ButtonSettingsScriptTest, ATapOnTheSettingsButtonOpensTheSettingsWindow) {
    Load([this](platform::Scene&) { HudTemplates::BuildSettingsButton(*gameCanvas); });
    TapObject("ButtonSettings");
    ASSERT_FALSE(WindowGui::Get().IsEmpty());
    EXPECT_NE(WindowCanvas().Children().back()->GetComponent<WindowSettings>(), nullptr);
}

} // namespace
} // namespace tapquest
