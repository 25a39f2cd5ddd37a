#include "content/TutorialTemplates.h"

#include "content/InterfaceBuilder.h"
#include "meta/PanelTextScript.h"
#include "meta/TutorialOverlayScript.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Material.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/WindowPrefabs.h"

#include <memory>

namespace tapquest {

namespace {

using B = InterfaceBuilder;
using platform::GameObject;
using platform::Vector2;

constexpr float DIM = 0.65f;
constexpr Vector2 PANEL_SIZE{920.0f, 260.0f};
// The panel's place when a tutorial names none: high on the screen, below the counters and
// the level panel, clear of the shop and the enemy's head.
constexpr Vector2 PANEL_POSITION{0.0f, 560.0f};
constexpr float TEXT_FONT = 46.0f;
constexpr Vector2 ARROW_SIZE{100.0f, 120.0f};
constexpr Vector2 SKIP_SIZE{300.0f, 110.0f};

} // namespace

void TutorialTemplates::Register(WindowPrefabs& prefabs) {
    prefabs.TutorialOverlay = &TutorialTemplates::Overlay;
}

GameObject& TutorialTemplates::Overlay(platform::Scene& scene, GameObject* parent) {
    GameObject& root = scene.CreateInterfaceObject("TutorialOverlay", parent);
    root.GetRectTransform()->SetStretch();
    auto& overlay = root.AddComponent<TutorialOverlayScript>();
    platform::Image& image = B::AddColor(root, {0.0f, 0.0f, 0.0f, DIM}, true);
    image.material = std::make_shared<platform::Material>("highlight_hole");
    overlay.image_ = image;
    // Any tap on the layer is the overlay's to judge; the dimming keeps its colour when pressed.
    auto& tap = root.AddComponent<platform::Button>();
    tap.pressedTint = tap.normalTint;
    tap.AddListener([script = platform::Ref<TutorialOverlayScript>(overlay)] {
        if (script) {
            script->OnClicked();
        }
    });

    GameObject& panel = B::Element(root, "PanelText", B::CENTER, PANEL_SIZE, PANEL_POSITION);
    B::AddImage(panel, "Panel").raycastTarget = false;
    auto& panelText = panel.AddComponent<PanelTextScript>();
    platform::Text& text = B::Label(panel, "Text", B::CENTER, PANEL_SIZE - Vector2{80.0f, 60.0f},
                                    {}, TEXT_FONT, B::CREAM);
    text.bestFit = false;
    panelText.text_ = text;
    overlay.panelText_ = panelText;

    overlay.buttonSkip_ = B::LabelledButton(panel, "ButtonSkip", "ButtonRed", B::BOTTOM, SKIP_SIZE,
                                            {PANEL_SIZE.x / 2 - SKIP_SIZE.x / 2, -70.0f});
    // The art points down with its tip on its bottom edge. Turned over about the tip, it hangs
    // below the anchored position and points up at the target. Last, so that it is drawn over
    // the panel.
    GameObject& arrow = B::Element(root, "TutorialArrow", B::CENTER, ARROW_SIZE);
    arrow.GetRectTransform()->pivot = {0.5f, 0.0f};
    arrow.GetTransform().localRotation = 180.0f;
    B::AddImage(arrow, "TutorialArrow").raycastTarget = false;
    overlay.arrow_ = arrow;
    return root;
}

} // namespace tapquest
