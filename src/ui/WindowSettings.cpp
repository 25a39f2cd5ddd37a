/*
 * Runs the settings window: its labels, the sound switch, the windows opened from it, and the
 * export and import of the save. Both transfers work on the one path from SaveFile and report
 * their outcome in a text window through Tell. An import reads the file first, then asks, and
 * applies the values only once the player confirms.
 */
#include "ui/WindowSettings.h"

#include "battle/GameSound.h"
#include "core/GameSession.h"
#include "core/TextWithNumber.h"
#include "core/Vocab.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/InstallationId.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "player/PlayerData.h"
#include "player/SaveTransfer.h"
#include "ui/WindowGui.h"
#include "ui/WindowStatistics.h"

#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

namespace tapquest {

void WindowSettings::Start() {
    gameSound_ = GetScene().FindObjectOfType<GameSound>();
    if (labelAuthors_) {
        labelAuthors_->SetText(Vocab::GetString("Authors"));
    }
    if (labelSettings_) {
        labelSettings_->SetText(Vocab::GetString("Settings"));
    }
    if (labelStatistics_) {
        labelStatistics_->SetText(Vocab::GetString("Statistics"));
    }
    if (labelExportSave_) {
        labelExportSave_->SetText(Vocab::GetString("ExportSave"));
    }
    if (labelImportSave_) {
        labelImportSave_->SetText(Vocab::GetString("ImportSave"));
    }
}

void WindowSettings::Update() {
    // If Start found no sound player, the search is repeated each frame until one turns up; the
    // button's picture is left alone until the following frame.
    if (!gameSound_) {
        gameSound_ = GetScene().FindObjectOfType<GameSound>();
        return;
    }
    if (!buttonSound_) {
        return;
    }
    if (auto* image = buttonSound_->GetComponent<platform::Image>()) {
        // The picture is taken from the current volume every frame, so OnClickSwitchVolume does
        // not have to refresh it.
        image->sprite = gameSound_->GetVolume() == 0.0f ? spriteSoundOff_ : spriteSoundOn_;
    }
}

void WindowSettings::OnClickSwitchVolume() {
    try {
        if (!gameSound_) {
            throw std::logic_error("no GameSound in the scene");
        }
        gameSound_->SwitchVolume();
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Switch volume error ") + error.what());
    }
}

void WindowSettings::ShowWindowAuthors() {
    WindowGui::Get().CreateWindowText(Vocab::GetString("Authors"),
                                      Vocab::GetString("AuthorsContent"));
}

void WindowSettings::ShowWindowStatistics() {
    WindowGui::Get().Open<WindowStatistics>();
}

std::filesystem::path WindowSettings::SaveFile() const {
    const std::filesystem::path& folder = GetScene().GetEngine().DataFolder();
    // An empty path stands for a game without a data folder. Both click handlers test for it
    // before touching the disk.
    return folder.empty() ? folder : folder / SaveTransfer::FILE_NAME;
}

std::string WindowSettings::Shown(const std::filesystem::path& file) {
    std::string folder = file.parent_path().string();
    const char* home = std::getenv("HOME");
    const std::string homeFolder = home == nullptr ? "" : home;
    // The added slash makes the match end at a folder name: with HOME as /home/user,
    // /home/user/game becomes ~/game, while /home/user2/game stays whole. A HOME that is unset,
    // empty or "/" shortens nothing.
    if (!homeFolder.empty() && homeFolder != "/" &&
        (folder == homeFolder || folder.starts_with(homeFolder + "/"))) {
        folder.replace(0, homeFolder.size(), "~");
    }
    // The file name goes on a line of its own below the folder. An empty path gives an empty
    // string, so Tell can be called without a data folder.
    return folder.empty() ? file.filename().string() : folder + "/\n" + file.filename().string();
}

void WindowSettings::Tell(const std::string& titleKey, const std::string& textKey,
                          const std::filesystem::path& file) {
    WindowGui::Get().CreateWindowText(Vocab::GetString(titleKey),
                                      TextWithNumber::Fill(Vocab::GetString(textKey), Shown(file)));
}

void WindowSettings::OnClickExportSave() {
    const std::filesystem::path file = SaveFile();
    try {
        if (file.empty()) {
            // Thrown inside the try so that a missing folder ends in the same log entry and
            // failure window as a failed export.
            throw std::runtime_error("the game keeps no data folder");
        }
        const std::string writer =
            platform::InstallationId::LoadOrCreate(GetScene().GetEngine().DataFolder());
        SaveTransfer(PlayerData::Get()).Export(file, writer);
        platform::Log::Write("Exported the save to " + file.string());
        Tell("ExportSave", "ExportSaveDone", file);
    } catch (const std::exception& error) {
        platform::Log::Warn(std::string("Export save error ") + error.what());
        Tell("ExportSave", "ExportSaveFailed", file);
    }
}

void WindowSettings::OnClickImportSave() {
    const std::filesystem::path file = SaveFile();
    std::error_code missing;
    // With an error code passed in, exists reports a failed lookup as false instead of throwing,
    // so a file that cannot be examined is also announced as missing.
    if (file.empty() || !std::filesystem::exists(file, missing)) {
        Tell("ImportSave", "ImportSaveMissing", file);
        return;
    }
    std::vector<std::string> values;
    try {
        // Reading comes before the question, so a file that Read rejects never gets as far as the
        // confirm window.
        values = SaveTransfer(PlayerData::Get()).Read(file);
    } catch (const std::exception& error) {
        platform::Log::Warn(std::string("Import save refused: ") + error.what());
        Tell("ImportSave", "ImportSaveRefused", file);
        return;
    }
    // The handler owns copies of what it needs and does not capture this, so it does not depend on
    // the settings window still being there when the player confirms.
    WindowGui::Get().CreateWindowConfirm(
        Vocab::GetString("ImportSave"),
        TextWithNumber::Fill(Vocab::GetString("ImportSaveConfirm"), Shown(file)),
        [file, values = std::move(values)]() mutable {
            try {
                // The values are moved out of the handler, which is why it is mutable; they are
                // there for one run only.
                SaveTransfer(PlayerData::Get())
                    .Import(std::move(values), GameSession::Current().Store());
                platform::Log::Write("Imported the save from " + file.string());
                Tell("ImportSave", "ImportSaveDone", file);
            } catch (const std::exception& error) {
                platform::Log::Warn(std::string("Import save error ") + error.what());
                Tell("ImportSave", "ImportSaveFailed", file);
            }
        });
}

} // namespace tapquest
