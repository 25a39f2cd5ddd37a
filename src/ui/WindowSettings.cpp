#include "ui/WindowSettings.h"

#include "battle/GameSound.h"
#include "core/Vocab.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/WindowGui.h"

#include <exception>
#include <stdexcept>

namespace tapquest {

void WindowSettings::Start() {
    gameSound_ = GetScene().FindObjectOfType<GameSound>();
    if (labelAuthors_) {
        labelAuthors_->SetText(Vocab::GetString("Authors"));
    }
    if (labelSettings_) {
        labelSettings_->SetText(Vocab::GetString("Settings"));
    }
}

void WindowSettings::Update() {
    if (!gameSound_) {
        gameSound_ = GetScene().FindObjectOfType<GameSound>();
        return;
    }
    if (!buttonSound_) {
        return;
    }
    if (auto* image = buttonSound_->GetComponent<platform::Image>()) {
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
        platform::Log::Write(std::string("Switch volume error ") + error.what());
    }
}

void WindowSettings::ShowWindowAuthors() {
    WindowGui::Get().CreateWindowText(Vocab::GetString("Authors"),
                                      Vocab::GetString("AuthorsContent"));
}

} // namespace tapquest
