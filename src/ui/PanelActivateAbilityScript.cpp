#include "ui/PanelActivateAbilityScript.h"

#include "battle/GameSound.h"
#include "economy/PlayerAbility.h"
#include "economy/TextWithNumber.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "player/Vocab.h"

#include <exception>
#include <string>

namespace tapquest {

void PanelActivateAbilityScript::Initialize(PlayerAbility& playerAbility) {
    _GameSound = GetScene().FindObjectOfType<GameSound>();
    if (_GameSound) {
        _GameSound->PlaySound(_GameSound->_SoundOpenWindow);
    }
    _PlayerAbility = &playerAbility;

    if (_TextAbilityDescription) {
        if (playerAbility.IsUnlocked()) {
            _TextAbilityDescription->SetText(
                playerAbility.GetDescription() + "\n" + Vocab::GetString("Duration") + ": " +
                std::to_string(playerAbility.GetDuration()) + "\n" + Vocab::GetString("Cooldown") +
                ": " + std::to_string(playerAbility.GetCooldown()));
        } else {
            _TextAbilityDescription->SetText(
                TextWithNumber::Fill(Vocab::GetString("UnlockAbilityAtLevel"),
                                     std::to_string(playerAbility.GetLevelToUnlock() + 1)));
        }
    }
    if (platform::Text* label = ActivateLabel()) {
        label->SetText(Vocab::GetString("Activate"));
    }

    const platform::Ref<PanelActivateAbilityScript> self(this);
    if (_ButtonActivateAbility) {
        if (auto* button = _ButtonActivateAbility->GetComponent<platform::Button>()) {
            button->AddListener([self] {
                if (self) {
                    self->ActivateAbility();
                }
            });
        }
    }
    if (_ButtonClose) {
        if (auto* button = _ButtonClose->GetComponent<platform::Button>()) {
            button->AddListener([self] {
                if (self) {
                    self->Close();
                }
            });
        }
    }
    PlaceAtPointerHeight();
}

void PanelActivateAbilityScript::Start() {
    if (_PlayerAbility == nullptr || !_ButtonActivateAbility) {
        return;
    }
    if (auto* button = _ButtonActivateAbility->GetComponent<platform::Button>()) {
        button->interactable = _PlayerAbility->CanActivate();
    }
}

void PanelActivateAbilityScript::Update() {
    if (_PlayerAbility == nullptr) {
        return;
    }
    if (platform::Text* label = ActivateLabel()) {
        label->SetText(Vocab::GetString(_PlayerAbility->IsActive() ? "Active" : "Activate"));
    }
    const platform::Input& input = GetScene().GetInput();
    if (!input.GetButton(platform::Input::PRIMARY) || !_ButtonActivateAbility) {
        return;
    }
    const platform::RectTransform* activate = _ButtonActivateAbility->GetRectTransform();
    // A press anywhere but on the activate button dismisses the panel; its edges count as on it.
    if (activate != nullptr && !activate->ContainsScreenPoint(input.PointerPosition())) {
        PlaySoundGuarded(&GameSound::_SoundCloseWindow);
        Close();
    }
}

void PanelActivateAbilityScript::ActivateAbility() {
    if (_PlayerAbility == nullptr || !_PlayerAbility->IsUnlocked() ||
        !_PlayerAbility->CanActivate()) {
        return;
    }
    _PlayerAbility->Activate();
    PlaySoundGuarded(&GameSound::_SoundUseAbility);
    Close();
}

void PanelActivateAbilityScript::Close() {
    GetScene().Destroy(GetGameObject());
}

void PanelActivateAbilityScript::PlaySoundGuarded(platform::AudioClip GameSound::*clip) {
    try {
        if (_GameSound) {
            _GameSound->PlaySound((*_GameSound).*clip);
        }
    } catch (const std::exception& error) {
        platform::Log::Write(std::string("Ability panel sound error ") + error.what());
    }
}

platform::Text* PanelActivateAbilityScript::ActivateLabel() const {
    if (!_ButtonActivateAbility) {
        return nullptr;
    }
    return _ButtonActivateAbility->GetComponentInChildren<platform::Text>(true);
}

void PanelActivateAbilityScript::PlaceAtPointerHeight() {
    platform::RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    const platform::Scene& scene = GetScene();
    const platform::Vector2 point{static_cast<float>(scene.GetScreen().Width() / 2),
                                  scene.GetInput().PointerPosition().y};
    // The screen point in the panel's own frame becomes its anchored position: for a panel
    // anchored at its parent's centre this centres it across the screen at the tap's height.
    rect->anchoredPosition = rect->LocalToWorld().Inverse().Apply(point);
}

} // namespace tapquest
