/*
 * Switches the shop between two tab pages and moves the tab buttons to show which one is selected.
 * Start stores the gacha button's resting x, binds a tab switch and a click sound to each button,
 * then selects the in-app tab, which goes through SetTabGacha and hides both buttons. Both buttons
 * are placed from the stored x, so it has to be read before the first switch.
 */
#include "ui/WindowShopScript.h"

#include "battle/GameSound.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace tapquest {

namespace {

// Runs `action` of the shop on clicks of `button`, for as long as the shop exists.
void OnClick(platform::GameObject& button, WindowShopScript& shop,
             void (WindowShopScript::*action)()) {
    if (auto* control = button.GetComponent<platform::Button>()) {
        control->AddListener([self = platform::Ref<WindowShopScript>(shop), action] {
            if (self) {
                (self.Get()->*action)();
            }
        });
    }
}

// Moves `button` horizontally to `x`, keeping its height on the window.
void PlaceAtX(platform::GameObject& button, float x) {
    button.GetRectTransform()->anchoredPosition.x = x;
}

} // namespace

void WindowShopScript::Start() {
    gameSound_ = GetScene().FindObjectOfType<GameSound>();
    buttonTabStartPositionX_ = buttonTabGacha_->GetRectTransform()->anchoredPosition.x;
    OnClick(*buttonTabGacha_, *this, &WindowShopScript::SetTabGacha);
    OnClick(*buttonTabGacha_, *this, &WindowShopScript::PlayClickSound);
    OnClick(*buttonTabInapp_, *this, &WindowShopScript::PlayClickSound);
    OnClick(*buttonTabInapp_, *this, &WindowShopScript::SetTabInapp);
    SetTabInapp();
}

void WindowShopScript::SetTabGacha() {
    tabGacha_->SetActive(true);
    tabInapp_->SetActive(false);
    const float height = buttonTabGacha_->GetRectTransform()->Size().y;
    // Counted from the stored start and not from the current x, so repeated selections do not add
    // up: a button 100 high that rests at 300 lands on 300 - 0.15 * 100 = 285 each time.
    PlaceAtX(*buttonTabGacha_, buttonTabStartPositionX_ - SELECTED_TAB_SHIFT * height);
    PlaceAtX(*buttonTabInapp_, buttonTabStartPositionX_);
}

void WindowShopScript::SetTabInapp() {
    SetTabGacha();
    buttonTabGacha_->SetActive(false);
    buttonTabInapp_->SetActive(false);
}

void WindowShopScript::PlayClickSound() {
    if (gameSound_) {
        gameSound_->PlaySound(gameSound_->soundClick_);
    }
}

} // namespace tapquest
