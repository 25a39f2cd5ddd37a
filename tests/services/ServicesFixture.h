#pragma once

#include "game/GameSession.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "player/Vocab.h"
#include "services/AdsRewarded.h"
#include "ui/WindowGui.h"
#include "ui/WindowPrefabs.h"
#include "ui/WindowReward.h"
#include "ui/WindowScript.h"
#include "ui/WindowTextScript.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace tapquest {

// A fresh game on a headless engine for the service tests: an in-memory store, the session on
// the engine's clocks, the English string table, and a scene with what the services talk to:
// the window canvas with plain reward and text windows, the tutorial canvas and the scene's
// AdsRewarded. The engine's services are the null ones until a test sets its own.
struct ServicesFixture : ::testing::Test {
    static constexpr double FRAME = 1.0 / 60.0;
    static constexpr double START = 1717232400.0;

    platform::MemoryKeyValueStore store;
    // Outlives the engine, so components torn down with the scene still reach it.
    std::optional<GameSession> session;
    platform::Engine engine;

    ServicesFixture() {
        engine.Wall().Freeze(START);
        engine.SetStore(&store);
        session.emplace(store, engine.Wall(), engine.Clock(), 7);
        Vocab::SetLang(Vocab::ENGLISH);
        Vocab::Load();
    }

    // Builds the scene, with `extra` adding the test's own parts, and starts it.
    platform::Scene& LoadScene(const std::function<void(platform::Scene&)>& extra = {}) {
        engine.RegisterScene("Services", [extra](platform::Scene& scene) {
            BuildWindowCanvases(scene);
            scene.CreateObject("Ads").AddComponent<AdsRewarded>();
            if (extra) {
                extra(scene);
            }
        });
        platform::Scene& scene = engine.LoadScene("Services");
        session->SetScene(&scene);
        WindowGui::Get().Initialize();
        return scene;
    }
    platform::Scene& Scene() { return *engine.CurrentScene(); }

    void Frame(const std::function<void(platform::Input&)>& feed = {}) {
        engine.GetInput().BeginFrame();
        if (feed) {
            feed(engine.GetInput());
        }
        engine.Step(FRAME);
    }
    // Frames until `seconds` of play have passed.
    void Play(double seconds) {
        for (int i = static_cast<int>(std::ceil(seconds / FRAME - 1e-9)); i > 0; --i) {
            Frame();
        }
    }
    void Tap(platform::Vector2 pixel) {
        Frame([pixel](platform::Input& input) {
            input.MovePointer(pixel);
            input.PressButton(platform::Input::PRIMARY);
        });
        Frame([](platform::Input& input) { input.ReleaseButton(platform::Input::PRIMARY); });
    }

    // The windows open now, bottom to top.
    std::vector<platform::GameObject*> Windows() const {
        std::vector<platform::GameObject*> windows;
        for (platform::GameObject* child : WindowGui::Get().WindowCanvas()->Children()) {
            if (!child->IsDestroying()) {
                windows.push_back(child);
            }
        }
        return windows;
    }
    static std::string Label(const platform::GameObject& window, const char* name) {
        return window.FindChild(name)->GetComponent<platform::Text>()->GetText();
    }

private:
    static platform::Text& AddLabel(platform::Scene& scene, platform::GameObject& window,
                                    const char* name) {
        return scene.CreateInterfaceObject(name, &window).AddComponent<platform::Text>();
    }

    static void BuildWindowCanvases(platform::Scene& scene) {
        platform::GameObject& canvas = scene.CreateInterfaceObject(WindowGui::WINDOW_CANVAS);
        canvas.AddComponent<platform::Canvas>().sortOrder = platform::Canvas::ORDER_WINDOWS;
        auto& prefabs = canvas.AddComponent<WindowPrefabs>();
        prefabs.WindowReward = [](platform::Scene& s,
                                  platform::GameObject* parent) -> platform::GameObject& {
            platform::GameObject& window = s.CreateInterfaceObject("WindowReward", parent);
            window.AddComponent<WindowScript>();
            auto& reward = window.AddComponent<WindowReward>();
            reward._LabelDescription = AddLabel(s, window, "Description");
            reward._LabelGold = AddLabel(s, window, "Gold");
            return window;
        };
        prefabs.WindowText = [](platform::Scene& s,
                                platform::GameObject* parent) -> platform::GameObject& {
            platform::GameObject& window = s.CreateInterfaceObject("WindowText", parent);
            window.AddComponent<WindowScript>();
            auto& text = window.AddComponent<WindowTextScript>();
            text._Title = AddLabel(s, window, "Title");
            text._Description = AddLabel(s, window, "Description");
            return window;
        };
        scene.CreateInterfaceObject(WindowGui::TUTORIAL_CANVAS)
            .AddComponent<platform::Canvas>()
            .sortOrder = platform::Canvas::ORDER_TUTORIAL;
    }
};

} // namespace tapquest
