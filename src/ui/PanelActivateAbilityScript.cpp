/*
 * Runs the pop-up for one player ability from its creation to its destruction. Initialize must
 * come first, as Start and Update do nothing until an ability is set. After that Update refreshes
 * the button's label and watches for presses outside the button, while the button listeners lead
 * to ActivateAbility and Close. Each way of closing ends in Close, which destroys the whole panel
 * object.
 */
#include "ui/PanelActivateAbilityScript.h"

#include "battle/GameSound.h"
#include "core/TextWithNumber.h"
#include "core/Vocab.h"
#include "economy/PlayerAbility.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"

#include <exception>
#include <string>

namespace tapquest {

void PanelActivateAbilityScript::Initialize(PlayerAbility& playerAbility) {
    gameSound_ = GetScene().FindObjectOfType<GameSound>();
    if (gameSound_) {
        gameSound_->PlaySound(gameSound_->soundOpenWindow_);
    }
    playerAbility_ = &playerAbility;

    if (textAbilityDescription_) {
        if (playerAbility.IsUnlocked()) {
            textAbilityDescription_->SetText(
                playerAbility.GetDescription() + "\n" + Vocab::GetString("Duration") + ": " +
                std::to_string(playerAbility.GetDuration()) + "\n" + Vocab::GetString("Cooldown") +
                ": " + std::to_string(playerAbility.GetCooldown()));
        } else {
            // The stored unlock level is one less than the number shown: a value of 4 is displayed
            // as 5.
            textAbilityDescription_->SetText(
                TextWithNumber::Fill(Vocab::GetString("UnlockAbilityAtLevel"),
                                     std::to_string(playerAbility.GetLevelToUnlock() + 1)));
        }
    }
    if (platform::Text* label = ActivateLabel()) {
        label->SetText(Vocab::GetString("Activate"));
    }

    // The listeners hold this reference instead of a bare pointer and test it first, so a click
    // that arrives after the panel is gone does nothing.
    const platform::Ref<PanelActivateAbilityScript> self(this);
    if (buttonActivateAbility_) {
        if (auto* button = buttonActivateAbility_->GetComponent<platform::Button>()) {
            button->AddListener([self] {
                if (self) {
                    self->ActivateAbility();
                }
            });
        }
    }
    if (buttonClose_) {
        if (auto* button = buttonClose_->GetComponent<platform::Button>()) {
            button->AddListener([self] {
                if (self) {
                    self->Close();
                }
            });
        }
    }
    PlaceAtHeight(GetScene().GetInput().PointerPosition().y);
}

void PanelActivateAbilityScript::Start() {
    if (playerAbility_ == nullptr || !buttonActivateAbility_) {
        return;
    }
    if (auto* button = buttonActivateAbility_->GetComponent<platform::Button>()) {
        button->interactable = playerAbility_->CanActivate();
    }
}

void PanelActivateAbilityScript::Update() {
    if (playerAbility_ == nullptr) {
        return;
    }
    if (platform::Text* label = ActivateLabel()) {
        label->SetText(Vocab::GetString(playerAbility_->IsActive() ? "Active" : "Activate"));
    }
    const platform::Input& input = GetScene().GetInput();
    if (!input.GetButton(platform::Input::PRIMARY) || !buttonActivateAbility_) {
        return;
    }
    // Without a rectangle for the activate button no press can be judged to be outside it, so the
    // panel stays open.
    const platform::RectTransform* activate = buttonActivateAbility_->GetRectTransform();
    // A press anywhere but on the activate button dismisses the panel; its edges count as on it.
    if (activate != nullptr && !activate->ContainsScreenPoint(input.PointerPosition())) {
        PlaySoundGuarded(&GameSound::soundCloseWindow_);
        Close();
    }
}

// The conditions are tested again at the click, because the button's interactable flag was set
// once in Start and may no longer match the ability.
void PanelActivateAbilityScript::ActivateAbility() {
    if (playerAbility_ == nullptr || !playerAbility_->IsUnlocked() ||
        !playerAbility_->CanActivate()) {
        return;
    }
    playerAbility_->Activate();
    // The ability has already started here. The guarded call keeps a sound failure from leaving
    // the panel open.
    PlaySoundGuarded(&GameSound::soundUseAbility_);
    Close();
}

void PanelActivateAbilityScript::Close() {
    GetScene().Destroy(GetGameObject());
}

// The clip is passed as a pointer to a member, so callers can name a sound without checking
// gameSound_ first; it is read only once the sound player is known to exist.
void PanelActivateAbilityScript::PlaySoundGuarded(platform::AudioClip GameSound::*clip) {
    try {
        if (gameSound_) {
            gameSound_->PlaySound((*gameSound_).*clip);
        }
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Ability panel sound error ") + error.what());
    }
}

platform::Text* PanelActivateAbilityScript::ActivateLabel() const {
    if (!buttonActivateAbility_) {
        return nullptr;
    }
    return buttonActivateAbility_->GetComponentInChildren<platform::Text>(true);
}

void PanelActivateAbilityScript::PlaceAtHeight(float y) {
    platform::RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    // The halving is done in whole pixels: widths of 1080 and 1081 both give 540.
    const platform::Vector2 point{static_cast<float>(GetScene().GetScreen().Width() / 2), y};
    // The screen point in the panel's own frame, taken from where its anchor puts it, becomes
    // its anchored position: for a panel anchored at its parent's centre this centres it across
    // the screen at that height, however it was placed before.
    rect->anchoredPosition = {};
    // The position must be cleared before the matrix is read, or the old offset would be part of
    // it. For an unscaled, unrotated panel whose anchor puts it at (540, 960), the point (540,
    // 700) becomes the position (0, -260).
    rect->anchoredPosition = rect->LocalToWorld().Inverse().Apply(point);
}

} // namespace tapquest
