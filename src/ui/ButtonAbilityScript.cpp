/*
 * Draws one ability's state on its button and opens that ability's activation panel on a tap.
 * Initialize stores the ability and sets the icon; until then Update and OnClickAbility do
 * nothing. Each Update advances the ability first and then reads it, so the label shows this
 * frame's state.
 */
#include "ui/ButtonAbilityScript.h"

#include "core/TexturesScript.h"
#include "economy/PlayerAbility.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/PanelActivateAbilityScript.h"

#include <string>
#include <vector>

namespace tapquest {

namespace {

constexpr platform::Color UNLOCKED_COLOR = platform::Color::White();
constexpr platform::Color LOCKED_COLOR{1.0f, 1.0f, 1.0f, 0.5f};

} // namespace

void ButtonAbilityScript::Start() {
    if (auto* button = GetGameObject().GetComponent<platform::Button>()) {
        // The listener holds a handle instead of a bare pointer, so a click after this component
        // is gone does nothing.
        button->AddListener([self = platform::Ref<ButtonAbilityScript>(this)] {
            if (self) {
                self->OnClickAbility();
            }
        });
    }
}

void ButtonAbilityScript::Initialize(PlayerAbility& ability) {
    playerAbility_ = &ability;
    if (!icon_) {
        return;
    }
    auto* icon = icon_->GetComponent<platform::Image>();
    if (icon == nullptr) {
        return;
    }
    const auto* textures = GetScene().FindObjectOfType<TexturesScript>(true);
    // A named empty list gives the reference below something to bind to when the scene has no
    // TexturesScript; the count passed on is then 0.
    const std::vector<platform::Sprite> none;
    const std::vector<platform::Sprite>& icons =
        textures != nullptr ? textures->abilityIconSprites_ : none;
    const int index = ability.GetIconIndex(static_cast<int>(icons.size()));
    // An image without a sprite would draw a plain square: without an icon it stays empty.
    if (index >= 0) {
        icon->sprite = icons[static_cast<std::size_t>(index)];
    } else {
        icon->sprite.reset();
    }
    icon->SetEnabled(index >= 0);
}

void ButtonAbilityScript::Update() {
    if (playerAbility_ == nullptr) {
        return;
    }
    PlayerAbility& ability = *playerAbility_;
    ability.Update();
    platform::Image* image = OwnImage();
    if (ability.IsUnlocked()) {
        if (image != nullptr) {
            image->color = UNLOCKED_COLOR;
        }
        if (label_) {
            // An active boost is tested first, so its remaining time wins over the other two
            // states; a ready ability shows an empty label.
            if (ability.IsActive()) {
                label_->SetText(std::to_string(ability.GetActiveTimeLeft()));
            } else if (ability.CanActivate()) {
                label_->SetText("");
            } else {
                label_->SetText(std::to_string(ability.GetTimeToActivate()));
            }
        }
        return;
    }
    // The locked look does not change while the ability stays locked: it is drawn once.
    if (cached_unlocked_) {
        return;
    }
    cached_unlocked_ = true;
    if (image != nullptr) {
        image->color = LOCKED_COLOR;
    }
    if (label_) {
        // The label is one higher than the stored level: a stored 4 reads "5".
        label_->SetText(std::to_string(ability.GetLevelToUnlock() + 1));
    }
}

PanelActivateAbilityScript* ButtonAbilityScript::OnClickAbility() {
    if (playerAbility_ == nullptr) {
        return nullptr;
    }
    platform::Scene& scene = GetScene();
    // One panel at a time: the newest tap wins.
    for (PanelActivateAbilityScript* open :
         scene.FindObjectsOfType<PanelActivateAbilityScript>(true)) {
        // Open panels go before the template is checked, so a tap closes them even when no new one
        // can be made.
        scene.Destroy(open->GetGameObject());
    }
    if (!panelActivateAbility_) {
        platform::Log::Error("ButtonAbility has no activation panel template");
        return nullptr;
    }
    platform::GameObject& panel =
        scene.Instantiate(panelActivateAbility_, GetGameObject().Parent());
    auto* script = panel.GetComponent<PanelActivateAbilityScript>();
    // A template without the script still leaves its panel in the scene, but the caller gets null.
    if (script != nullptr) {
        script->Initialize(*playerAbility_);
    }
    platform::Log::Write("Instantiate panel onClick");
    return script;
}

platform::Image* ButtonAbilityScript::OwnImage() const {
    return ownImage_.Of(GetGameObject());
}

} // namespace tapquest
