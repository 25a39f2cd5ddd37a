/*
 * Builds a scene in which pressing a button raises a counter shown in a label, and puts that count
 * into the state dump. Register hands Build to the engine under NAME and gives the dump a reader,
 * which looks the counter up again at each dump, so no pointer to it is kept there.
 */
#include "app/DemoScene.h"

#include "app/ClickCounter.h"
#include "app/StateDump.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

namespace tapquest {

namespace {

platform::Text& AddLabel(platform::GameObject& object, const char* text, float fontSize) {
    auto& label = object.AddComponent<platform::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = {0.1f, 0.1f, 0.15f, 1.0f};
    return label;
}

} // namespace

void DemoScene::Register(platform::Engine& engine, StateDump& dump) {
    engine.RegisterScene(NAME, &DemoScene::Build);
    dump.AddPart([](platform::Engine& shown, StateDump::Json& json) {
        const platform::Scene* scene = shown.CurrentScene();
        const auto* counter = scene != nullptr ? scene->FindObjectOfType<ClickCounter>() : nullptr;
        // In a scene without a counter the clicks key is left out altogether, not written as null.
        if (counter != nullptr) {
            json["clicks"] = counter->Clicks();
        }
    });
}

void DemoScene::Build(platform::Scene& scene) {
    scene.CreateObject("MainCamera").AddComponent<platform::Camera>();

    platform::GameObject& sprite = scene.CreateObject("DemoSprite");
    sprite.GetTransform().localPosition = {0.0f, 1.5f};
    auto& renderer = sprite.AddComponent<platform::SpriteRenderer>();
    renderer.sprite = platform::Sprite{"demo_star", {0, 0, 200, 200}};
    renderer.color = {1.0f, 0.8f, 0.2f, 1.0f};
    scene.Tweens()
        .Scale(sprite.GetTransform(), {1.1f, 1.1f}, 0.8f)
        .SetLoops(-1, platform::LoopType::YoYo);

    // Parents are made before their children: the canvas, then the counter and the button, then
    // the caption inside the button, as each child takes its parent's address on creation.
    platform::GameObject& canvas = scene.CreateInterfaceObject("DemoCanvas");
    canvas.AddComponent<platform::Canvas>();

    platform::GameObject& counter = scene.CreateInterfaceObject("DemoCounter", &canvas);
    counter.GetRectTransform()->SetFixed({0.5f, 0.85f}, {900.0f, 120.0f});
    // The Text goes on before the ClickCounter, whose Show writes to it; the empty string stands
    // until Show first runs.
    AddLabel(counter, "", 72.0f);
    auto& clicks = counter.AddComponent<ClickCounter>();

    platform::GameObject& button = scene.CreateInterfaceObject("DemoButton", &canvas);
    button.GetRectTransform()->SetFixed({0.5f, 0.25f}, {480.0f, 180.0f});
    button.AddComponent<platform::Image>().color = {0.55f, 0.8f, 0.95f, 1.0f};
    // The listener holds a Ref and tests it before the call, so a click does nothing once the Ref
    // is empty.
    button.AddComponent<platform::Button>().AddListener(
        [counted = platform::Ref<ClickCounter>(clicks)] {
            if (counted) {
                counted->Count();
            }
        });
    platform::GameObject& caption = scene.CreateInterfaceObject("DemoButtonLabel", &button);
    caption.GetRectTransform()->SetStretch();
    AddLabel(caption, "Tap me", 64.0f);
}

} // namespace tapquest
