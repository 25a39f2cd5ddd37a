#include "ui/WindowSettings.h"

#include "battle/GameSound.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "player/Vocab.h"
#include "ui/WindowGui.h"

#include <exception>
#include <stdexcept>

namespace tapquest {

void WindowSettings::Start() {
    _GameSound = GetScene().FindObjectOfType<GameSound>();
    if (_LabelAuthors) {
        _LabelAuthors->SetText(Vocab::GetString("Authors"));
    }
    if (_LabelSettings) {
        _LabelSettings->SetText(Vocab::GetString("Settings"));
    }
}

void WindowSettings::Update() {
    if (!_GameSound) {
        _GameSound = GetScene().FindObjectOfType<GameSound>();
        return;
    }
    if (!_ButtonSound) {
        return;
    }
    if (auto* image = _ButtonSound->GetComponent<platform::Image>()) {
        image->sprite = _GameSound->GetVolume() == 0.0f ? _SpriteSoundOff : _SpriteSoundOn;
    }
}

void WindowSettings::OnClickSwitchVolume() {
    try {
        if (!_GameSound) {
            throw std::logic_error("no GameSound in the scene");
        }
        _GameSound->SwitchVolume();
    } catch (const std::exception& error) {
        platform::Log::Write(std::string("Switch volume error ") + error.what());
    }
}

void WindowSettings::ShowWindowAuthors() {
    WindowGui::Get().CreateWindowText(Vocab::GetString("Authors"),
                                      Vocab::GetString("AuthorsContent"));
}

} // namespace tapquest
