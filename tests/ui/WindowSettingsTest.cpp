#include "ui/WindowSettings.h"

#include "platform/Image.h"
#include "platform/Text.h"
#include "support/LogCapture.h"
#include "ui/UiFixture.h"
#include "ui/WindowTextScript.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

struct WindowSettingsTest : UiFixture {
    platform::GameObject* window = nullptr;

    void Open() {
        window = &WindowGui::Get().CreateWindowSettings();
        Frame();
    }
    WindowSettings& Settings() { return *window->GetComponent<WindowSettings>(); }
    std::string SoundPicture() {
        return Settings().buttonSound_->GetComponent<platform::Image>()->sprite->name;
    }
};

TEST_F(WindowSettingsTest, TheSoundSwitchShowsTheVolumeAndAClickTurnsItBackOn) {
    Load();
    sound->SwitchVolume();
    Open();
    Frame();
    EXPECT_EQ(SoundPicture(), "IconSoundOff");
    TapObject(*window->FindChild("SoundPlate"));
    EXPECT_EQ(sound->GetVolume(), 1.0f);
    Frame();
    EXPECT_EQ(SoundPicture(), "IconSoundOn");
}

TEST_F(WindowSettingsTest, ShowsItsCaptions) {
    Load();
    Open();
    EXPECT_EQ(Settings().labelSettings_->GetText(), "Settings");
    EXPECT_EQ(Settings().labelAuthors_->GetText(), "Credits");
}

TEST_F(WindowSettingsTest, TheCreditsOpenAboveTheSettings) {
    Load();
    Open();
    TapObject(*window->FindChild("ButtonAuthors"));
    platform::GameObject& credits = *WindowCanvas().Children().back();
    ASSERT_NE(&credits, window);
    const WindowTextScript& text = *credits.GetComponent<WindowTextScript>();
    EXPECT_EQ(text.title_->GetText(), "Credits");
    EXPECT_EQ(text.description_->GetText(), Vocab::GetString("AuthorsContent"));
    EXPECT_FALSE(window->IsDestroying());
}

TEST_F(WindowSettingsTest, WithoutASoundPlayerTheSwitchIsLoggedAndChangesNothing) {
    Load();
    Scene().Destroy(sound->GetGameObject());
    Frame();
    Open();
    testsupport::LogCapture log;
    Settings().OnClickSwitchVolume();
    EXPECT_EQ(log.lines, std::vector<std::string>{"Switch volume error no GameSound in the scene"});
}

} // namespace
} // namespace tapquest
