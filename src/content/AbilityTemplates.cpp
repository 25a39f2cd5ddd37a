#include "content/AbilityTemplates.h"

#include "content/InterfaceBuilder.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/ButtonAbilityScript.h"
#include "ui/PanelActivateAbilityScript.h"

namespace tapquest {

namespace {

using B = InterfaceBuilder;
using platform::GameObject;
using platform::Vector2;

// The column runs down the left edge of the battle, from beside the health bar to just above
// the item shop's tabs; each further button sits one button-height lower.
constexpr Vector2 BUTTON_SIZE{124.0f, 124.0f};
constexpr Vector2 FIRST_BUTTON_POSITION{86.0f, -600.0f};
constexpr Vector2 ICON_SIZE{88.0f, 88.0f};
// The number sits over the lower half of the icon, so the icon stays recognisable.
constexpr Vector2 BUTTON_LABEL_SIZE{116.0f, 56.0f};
constexpr Vector2 BUTTON_LABEL_POSITION{0.0f, -30.0f};
constexpr float BUTTON_LABEL_FONT = 44.0f;

constexpr Vector2 PANEL_SIZE{860.0f, 540.0f};
constexpr float DESCRIPTION_FONT = 42.0f;
constexpr Vector2 ACTIVATE_SIZE{440.0f, 126.0f};
constexpr Vector2 CLOSE_SIZE{100.0f, 100.0f};

} // namespace

GameObject& AbilityTemplates::ButtonAbility(platform::Scene& scene, GameObject* parent) {
    GameObject& button = scene.CreateInterfaceObject(BUTTON_ABILITY, parent);
    button.GetRectTransform()->SetFixed(B::TOP_LEFT, BUTTON_SIZE, FIRST_BUTTON_POSITION);
    B::AddButton(button, "ButtonRound");
    auto& script = button.AddComponent<ButtonAbilityScript>();

    GameObject& icon = B::Element(button, "Icon", B::CENTER, ICON_SIZE);
    // The icon comes with the ability; until then the image stays off.
    B::AddImage(icon, "PlayerAbility1AutoTaps").SetEnabled(false);
    script.icon_ = icon;
    platform::Text& label =
        B::Label(button, "Label", B::CENTER, BUTTON_LABEL_SIZE, BUTTON_LABEL_POSITION,
                 BUTTON_LABEL_FONT, platform::Color::White(), true);
    script.label_ = label;
    script.panelActivateAbility_ = &AbilityTemplates::PanelActivateAbility;
    return button;
}

GameObject& AbilityTemplates::PanelActivateAbility(platform::Scene& scene, GameObject* parent) {
    GameObject& panel = scene.CreateInterfaceObject(PANEL_ACTIVATE_ABILITY, parent);
    panel.GetRectTransform()->SetFixed(B::CENTER, PANEL_SIZE);
    // The panel keeps a press on it from reaching the game behind it.
    B::AddImage(panel, "Panel").raycastTarget = true;
    auto& script = panel.AddComponent<PanelActivateAbilityScript>();

    script.textAbilityDescription_ = B::Label(panel, "TextAbilityDescription", B::CENTER,
                                              {760.0f, 270.0f}, {0.0f, 70.0f}, DESCRIPTION_FONT);
    script.buttonActivateAbility_ = B::LabelledButton(panel, "ButtonActivateAbility", "ButtonGreen",
                                                      B::BOTTOM, ACTIVATE_SIZE, {0.0f, 100.0f});
    // Inside the panel's corner: the panel follows the tapped button's height, and a cross
    // hanging over its edge would cover the round buttons on the right.
    GameObject& close = B::Element(panel, "ButtonClose", B::TOP_RIGHT, CLOSE_SIZE,
                                   {-CLOSE_SIZE.x * 0.5f - 16.0f, -CLOSE_SIZE.y * 0.5f - 16.0f});
    B::AddButton(close, "ButtonClose");
    script.buttonClose_ = close;
    return panel;
}

} // namespace tapquest
