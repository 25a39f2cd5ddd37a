/*
 * Turns key presses into game actions: Escape closes what is on top or opens the settings, the
 * digits 1 to 5 work the ability buttons, and Space hits the current enemy. Update reads the keys
 * and calls one handler per pressed key, in that order. The digit and Space handlers find their
 * targets through the Logic component on the same game object and do nothing while ModalState is
 * not empty.
 */
#include "game/KeyboardShortcuts.h"

#include "battle/EnemyScript.h"
#include "core/ModalState.h"
#include "game/Logic.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Key.h"
#include "platform/PointerEventData.h"
#include "platform/RectTransform.h"
#include "platform/RewardedVideoOverlay.h"
#include "platform/Scene.h"
#include "ui/ButtonAbilityScript.h"
#include "ui/PanelActivateAbilityScript.h"
#include "ui/WindowGui.h"
#include "ui/WindowScript.h"

#include <array>

namespace tapquest {

namespace {

// The position in this array is the index of the ability button, so Digit1 stands for button 0 and
// the order matters.
constexpr std::array ABILITY_KEYS{platform::Key::Digit1, platform::Key::Digit2,
                                  platform::Key::Digit3, platform::Key::Digit4,
                                  platform::Key::Digit5};

} // namespace

void KeyboardShortcuts::Update() {
    platform::Scene& scene = GetScene();
    const platform::Input& input = scene.GetInput();
    // Collected first so that the scene is searched for a video only in frames where one of these
    // keys went down.
    bool anyDown =
        input.GetKeyDown(platform::Key::Escape) || input.GetKeyDown(platform::Key::Space);
    for (const platform::Key key : ABILITY_KEYS) {
        anyDown = anyDown || input.GetKeyDown(key);
    }
    // The video covers everything and is left only by its own close button.
    if (!anyDown || scene.FindObjectOfType<platform::RewardedVideoOverlay>() != nullptr) {
        return;
    }
    // These are separate checks, so keys pressed in the same frame all act, each on the state the
    // one before left behind.
    if (input.GetKeyDown(platform::Key::Escape)) {
        Escape();
    }
    for (std::size_t i = 0; i < ABILITY_KEYS.size(); ++i) {
        if (input.GetKeyDown(ABILITY_KEYS[i])) {
            Ability(i);
        }
    }
    if (input.GetKeyDown(platform::Key::Space)) {
        TapEnemy();
    }
}

void KeyboardShortcuts::Escape() {
    WindowGui& windows = WindowGui::Get();
    if (WindowScript* top = windows.TopWindow()) {
        if (top->closesOnEscape_) {
            top->Disappear();
        }
        // A top window uses up the key even when it does not close on Escape, so nothing beneath
        // it reacts.
        return;
    }
    // A tutorial may point into what lies under it: it is ended by its own controls.
    if (!windows.IsEmpty()) {
        return;
    }
    bool closedPanel = false;
    for (PanelActivateAbilityScript* panel :
         GetScene().FindObjectsOfType<PanelActivateAbilityScript>()) {
        panel->Close();
        closedPanel = true;
    }
    // The settings open only when there was no panel to close; with a panel open it takes a second
    // press.
    if (!closedPanel) {
        windows.CreateWindowSettings();
    }
}

void KeyboardShortcuts::Ability(std::size_t index) {
    const Logic* logic = GetGameObject().GetComponent<Logic>();
    ButtonAbilityScript* button = logic == nullptr ? nullptr : logic->GetAbilityButton(index);
    if (button == nullptr || !ModalState::IsEmpty()) {
        return;
    }
    for (PanelActivateAbilityScript* panel :
         GetScene().FindObjectsOfType<PanelActivateAbilityScript>()) {
        // The second press of a digit lands here: the first opened the panel for this ability, and
        // this one presses its activate button.
        if (panel->GetPlayerAbility() == button->GetPlayerAbility() &&
            panel->buttonActivateAbility_) {
            // As a click: a button that is not interactable takes none.
            if (auto* activate = panel->buttonActivateAbility_->GetComponent<platform::Button>()) {
                activate->OnPointerClick(platform::PointerEventData{});
            }
            // Leaves even when no click was delivered, so the button below is not clicked while
            // its panel is already open.
            return;
        }
    }
    // May yield no panel, and then there is nothing to place.
    if (PanelActivateAbilityScript* panel = button->OnClickAbility()) {
        // No pointer pressed the button: the panel opens beside the button itself.
        if (const platform::RectTransform* rect = button->GetGameObject().GetRectTransform()) {
            panel->PlaceAtHeight(rect->ScreenRect().Center().y);
        }
    }
}

void KeyboardShortcuts::TapEnemy() {
    const Logic* logic = GetGameObject().GetComponent<Logic>();
    EnemyScript* enemy = logic == nullptr ? nullptr : logic->GetCurrentEnemy();
    // There may be no enemy at the moment, in which case the key press is dropped and not kept for
    // the next one.
    if (enemy != nullptr && ModalState::IsEmpty()) {
        enemy->DamageByKey();
    }
}

} // namespace tapquest
