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
    _GameSound = GetScene().FindObjectOfType<GameSound>();
    _ButtonTabStartPositionX = _ButtonTabGacha->GetRectTransform()->anchoredPosition.x;
    OnClick(*_ButtonTabGacha, *this, &WindowShopScript::SetTabGacha);
    OnClick(*_ButtonTabGacha, *this, &WindowShopScript::PlayClickSound);
    OnClick(*_ButtonTabInapp, *this, &WindowShopScript::PlayClickSound);
    OnClick(*_ButtonTabInapp, *this, &WindowShopScript::SetTabInapp);
    SetTabInapp();
}

void WindowShopScript::SetTabGacha() {
    _TabGacha->SetActive(true);
    _TabInapp->SetActive(false);
    const float height = _ButtonTabGacha->GetRectTransform()->Size().y;
    PlaceAtX(*_ButtonTabGacha, _ButtonTabStartPositionX - SELECTED_TAB_SHIFT * height);
    PlaceAtX(*_ButtonTabInapp, _ButtonTabStartPositionX);
}

void WindowShopScript::SetTabInapp() {
    SetTabGacha();
    _ButtonTabGacha->SetActive(false);
    _ButtonTabInapp->SetActive(false);
}

void WindowShopScript::PlayClickSound() {
    if (_GameSound) {
        _GameSound->PlaySound(_GameSound->_SoundClick);
    }
}

} // namespace tapquest
