#include "ui/WindowScript.h"

#include "battle/GameSound.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/TweenService.h"
#include "services/WebApi.h"

#include <exception>
#include <string>

namespace tapquest {

void WindowScript::Start() {
    _GameSound = GetScene().FindObjectOfType<GameSound>();
    if (_GameSound) {
        _GameSound->PlaySound(_GameSound->_SoundOpenWindow);
    }
}

void WindowScript::EnableFade() {
    if (_Fade) {
        _Fade->SetActive(true);
    }
}

void WindowScript::DisableAdOnClose() {
    _ShowAdOnClose = false;
}

void WindowScript::Disappear() {
    try {
        if (_ShowAdOnClose) {
            WebApi::ShowInterstitial();
        }
        if (_GameSound) {
            _GameSound->PlaySound(_GameSound->_SoundCloseWindow);
        }
    } catch (const std::exception& error) {
        platform::Log::Write(std::string("Show Interstitial error ") + error.what());
    }
    try {
        GetScene().Tweens().CompleteAll();
    } catch (const std::exception& error) {
        platform::Log::Write(std::string("Kill all error ") + error.what());
    }
    try {
        GetScene().Destroy(GetGameObject());
    } catch (const std::exception& error) {
        platform::Log::Write(std::string("Destroy error ") + error.what());
    }
}

} // namespace tapquest
