/*
 * Gives windows their opening sound and their closing sequence. Start finds the sound player that
 * Disappear later uses, and DisableAdOnClose must be called before Disappear to have an effect.
 */
#include "ui/WindowScript.h"

#include "battle/GameSound.h"
#include "core/GameEvents.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/TweenService.h"

#include <exception>
#include <string>

namespace tapquest {

void WindowScript::Start() {
    gameSound_ = GetScene().FindObjectOfType<GameSound>();
    if (gameSound_) {
        gameSound_->PlaySound(gameSound_->soundOpenWindow_);
    }
}

void WindowScript::EnableFade() {
    if (fade_) {
        fade_->SetActive(true);
    }
}

void WindowScript::DisableAdOnClose() {
    showAdOnClose_ = false;
}

void WindowScript::Disappear() {
    try {
        // The event and the sound share one guard, so if posting throws, the closing sound is
        // skipped too and the same message is logged.
        if (showAdOnClose_) {
            GameEvents::Post(GameEvents::InterstitialWanted{});
        }
        if (gameSound_) {
            gameSound_->PlaySound(gameSound_->soundCloseWindow_);
        }
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Show Interstitial error ") + error.what());
    }
    try {
        // This completes the tweens of the whole scene, not just this window's, and it runs before
        // Destroy while the window's objects are still there.
        GetScene().Tweens().CompleteAll();
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Kill all error ") + error.what());
    }
    try {
        GetScene().Destroy(GetGameObject());
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Destroy error ") + error.what());
    }
}

} // namespace tapquest
