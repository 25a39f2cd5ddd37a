/*
 * Checks the settings window: sound switch, captions, credits, and exporting and importing the
 * save. Tests tap the real buttons and then read the text window that appears as the last child of
 * the window canvas, above the settings. Plain tests call Load and Open themselves, so that they
 * can change the sound first; the save tests do both in their fixture, after pointing the engine
 * at a temporary data folder. The order matters: Load, then Open, then any helper that uses the
 * window pointer.
 */
#include "ui/WindowSettings.h"

#include "core/TextWithNumber.h"
#include "economy/PlayerItem.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "player/PlayerData.h"
#include "player/SaveTransfer.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "ui/UiFixture.h"
#include "ui/WindowTextScript.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

struct WindowSettingsTest : UiFixture {
    // Null until Open has run; Settings, Press and Dismiss all rely on it.
    platform::GameObject* window = nullptr;

    void Open() {
        window = &WindowGui::Get().CreateWindowSettings();
        Frame();
    }
    WindowSettings& Settings() { return *window->GetComponent<WindowSettings>(); }
    std::string SoundPicture() {
        return Settings().buttonSound_->GetComponent<platform::Image>()->sprite->name;
    }
    // Closes the text window above the settings with its button, as a player would.
    void Dismiss() {
        TapObject(*WindowCanvas().Children().back()->FindChild("ButtonOk"));
        Play(1.0);
        // Back on top means that the text window is really gone. A failed assertion here ends only
        // this helper, and the calling test goes on.
        ASSERT_EQ(WindowCanvas().Children().back(), window);
    }
    // The text window on top, after a tap on the settings button `name`.
    const WindowTextScript& Press(const char* name) {
        // The reference returned below points into the new text window, so it must not be used
        // after Dismiss has closed it.
        TapObject(*window->FindChild(name));
        return *WindowCanvas().Children().back()->GetComponent<WindowTextScript>();
    }
    // The text of `key` with the save file in place of its "$", its name on a line of its own.
    std::string Said(const std::string& key) const {
        return TextWithNumber::Fill(Vocab::GetString(key),
                                    data.Path().string() + "/\n" + SaveTransfer::FILE_NAME);
    }
    std::filesystem::path SaveFile() const { return data.Path() / SaveTransfer::FILE_NAME; }

    testsupport::TempFolder data;
};

// The save window's tests keep their files in a data folder of their own.
struct WindowSettingsSaveTest : WindowSettingsTest {
    WindowSettingsSaveTest() {
        // The folder is set before loading, so the game has it from the start. The base fixture
        // leaves it unset, which the failing export test needs.
        engine.SetDataFolder(data.Path());
        Load();
        Open();
    }
};

TEST_F(WindowSettingsTest, TheSoundSwitchShowsTheVolumeAndAClickTurnsItBackOn) {
    Load();
    // Turns the sound off before the window exists, so the picture has to come from the volume and
    // not from a click on the switch.
    sound->SwitchVolume();
    Open();
    Frame();
    EXPECT_EQ(SoundPicture(), "IconSoundOff");
    TapObject(*window->FindChild("SoundPlate"));
    EXPECT_EQ(sound->GetVolume(), 1.0f);
    // The picture is brought up to date by the frame, so it is read only after one has passed.
    Frame();
    EXPECT_EQ(SoundPicture(), "IconSoundOn");
}

TEST_F(WindowSettingsTest, ShowsItsCaptions) {
    Load();
    Open();
    EXPECT_EQ(Settings().labelSettings_->GetText(), "Settings");
    EXPECT_EQ(Settings().labelAuthors_->GetText(), "Credits");
    EXPECT_EQ(Settings().labelExportSave_->GetText(), "Export save");
    EXPECT_EQ(Settings().labelImportSave_->GetText(), "Import save");
    EXPECT_EQ(Settings().labelStatistics_->GetText(), "Statistics");
    EXPECT_EQ(window->FindChild("LabelKeys")->GetComponent<platform::Text>()->GetText(),
              Vocab::GetString("KeysHelp"));
}

TEST_F(WindowSettingsTest, TheCreditsOpenAboveTheSettings) {
    Load();
    Open();
    TapObject(*window->FindChild("ButtonAuthors"));
    platform::GameObject& credits = *WindowCanvas().Children().back();
    // If nothing opened, the last child would still be the settings window and the lookup below
    // would find no text script.
    ASSERT_NE(&credits, window);
    const WindowTextScript& text = *credits.GetComponent<WindowTextScript>();
    EXPECT_EQ(text.title_->GetText(), "Credits");
    EXPECT_EQ(text.description_->GetText(), Vocab::GetString("AuthorsContent"));
    // Opening the credits must leave the settings open underneath.
    EXPECT_FALSE(window->IsDestroying());
}

TEST_F(WindowSettingsTest, WithoutASoundPlayerTheSwitchIsLoggedAndChangesNothing) {
    Load();
    Scene().Destroy(sound->GetGameObject());
    Frame();
    Open();
    testsupport::LogCapture log;
    // Called directly instead of by a tap, so that the captured lines hold the message of this one
    // call.
    Settings().OnClickSwitchVolume();
    EXPECT_EQ(log.lines, std::vector<std::string>{"Switch volume error no GameSound in the scene"});
}

TEST_F(WindowSettingsSaveTest, AnExportedSaveImportsBackAfterABackupAndTheConfirmation) {
    PlayerData& player = PlayerData::Get();
    player.SetCurrentGameLevel(40);
    player.FindItem(PlayerItem::ID_DAMAGE_ITEM)->IncreaseLevels(12);
    // The item is changed in memory first and then handed back to the player data with Store, as
    // is done again below.
    player.Store(*player.FindItem(PlayerItem::ID_DAMAGE_ITEM));

    EXPECT_EQ(Press("ButtonExportSave").description_->GetText(), Said("ExportSaveDone"));
    ASSERT_TRUE(std::filesystem::exists(SaveFile()));
    Dismiss();
    // The level and the item are set to other values after the export. Finding 40 and 12 again can
    // then only be due to the import.
    player.SetCurrentGameLevel(3);
    player.FindItem(PlayerItem::ID_DAMAGE_ITEM)->SetLevel(1);
    player.Store(*player.FindItem(PlayerItem::ID_DAMAGE_ITEM));

    const WindowTextScript& confirm = Press("ButtonImportSave");
    EXPECT_EQ(confirm.description_->GetText(), Said("ImportSaveConfirm"));
    // The first tap only asks. The import itself starts with the confirm button, and until then
    // the level must stay at 3.
    EXPECT_EQ(player.GetCurrentGameLevel(), 3) << "nothing changes before the confirmation";
    TapObject(*confirm.GetGameObject().FindChild("ButtonConfirm"));

    EXPECT_EQ(player.GetCurrentGameLevel(), 40);
    EXPECT_EQ(player.FindItem(PlayerItem::ID_DAMAGE_ITEM)->GetLevel(), 12);
    // The level is checked in the store as well as in memory, since an import that reached only
    // one of them would be lost or overwritten.
    EXPECT_EQ(store.GetInt("current_game_level"), 40);
    // The single backup holds what was there before the import replaced it.
    EXPECT_EQ(store.BackupCount(), 1);
    EXPECT_EQ(
        WindowCanvas().Children().back()->GetComponent<WindowTextScript>()->description_->GetText(),
        Said("ImportSaveDone"));
}

TEST_F(WindowSettingsSaveTest, AMissingOrUnsoundFileIsSaidSoAndChangesNothing) {
    PlayerData::Get().SetCurrentGameLevel(25);
    // Nothing has been exported in this test, so the fresh folder has no save file yet.
    EXPECT_EQ(Press("ButtonImportSave").description_->GetText(), Said("ImportSaveMissing"));
    Dismiss();

    // This is well-formed JSON with the wrong format name, so it is the content that gets refused
    // and not the syntax.
    testsupport::TempFolder::Write(SaveFile(), R"({"format": "notes"})");
    testsupport::LogCapture log;
    EXPECT_EQ(Press("ButtonImportSave").description_->GetText(), Said("ImportSaveRefused"));
    ASSERT_EQ(log.lines.size(), 1u);
    // Only the start of the message is fixed. The reason after the path is left open, so that its
    // wording may change.
    EXPECT_TRUE(log.lines[0].starts_with("Import save refused: " + SaveFile().string() + ": "))
        << log.lines[0];
    EXPECT_EQ(PlayerData::Get().GetCurrentGameLevel(), 25);
    // A refused file must be turned down before the backup step, so none may have been made.
    EXPECT_EQ(store.BackupCount(), 0);
}

// Uses the base fixture, which never gives the engine a data folder.
TEST_F(WindowSettingsTest, WithoutADataFolderTheExportSaysItFailed) {
    Load();
    Open();
    testsupport::LogCapture log;
    const WindowTextScript& said = Press("ButtonExportSave");
    EXPECT_EQ(said.description_->GetText(),
              TextWithNumber::Fill(Vocab::GetString("ExportSaveFailed"), ""));
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"Export save error the game keeps no data folder"});
}

} // namespace
} // namespace tapquest
