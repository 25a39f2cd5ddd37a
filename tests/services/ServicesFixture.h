#pragma once

#include "core/Vocab.h"
#include "game/SceneFixture.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "services/AdsRewarded.h"
#include "ui/WindowGui.h"
#include "ui/WindowPrefabs.h"
#include "ui/WindowReward.h"
#include "ui/WindowScript.h"
#include "ui/WindowTextScript.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tapquest {

// The scene fixture for the service tests, with the English string table and a scene of what
// the services talk to: the window canvas with plain reward and text windows, the tutorial
// canvas and the scene's AdsRewarded. The engine's ads, analytics and review are the null ones
// until a test sets its own.
struct ServicesFixture : SceneFixture {
    ServicesFixture() {
        Vocab::SetLang(Vocab::ENGLISH);
        Vocab::Load();
    }

    // Builds the scene, with `extra` adding the test's own parts, and starts it.
    platform::Scene& LoadScene(const std::function<void(platform::Scene&)>& extra = {}) {
        platform::Scene& scene = SceneFixture::LoadScene([extra](platform::Scene& built) {
            BuildWindowCanvases(built);
            built.CreateObject("Ads").AddComponent<AdsRewarded>();
            if (extra) {
                extra(built);
            }
        });
        WindowGui::Get().Initialize();
        return scene;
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
        prefabs.Register<WindowReward>(
            [](platform::Scene& s, platform::GameObject* parent) -> platform::GameObject& {
                platform::GameObject& window = s.CreateInterfaceObject("WindowReward", parent);
                window.AddComponent<WindowScript>();
                auto& reward = window.AddComponent<WindowReward>();
                reward.labelDescription_ = AddLabel(s, window, "Description");
                reward.labelGold_ = AddLabel(s, window, "Gold");
                return window;
            });
        prefabs.Register<WindowTextScript>(
            [](platform::Scene& s, platform::GameObject* parent) -> platform::GameObject& {
                platform::GameObject& window = s.CreateInterfaceObject("WindowText", parent);
                window.AddComponent<WindowScript>();
                auto& text = window.AddComponent<WindowTextScript>();
                text.title_ = AddLabel(s, window, "Title");
                text.description_ = AddLabel(s, window, "Description");
                return window;
            });
        scene.CreateInterfaceObject(WindowGui::TUTORIAL_CANVAS)
            .AddComponent<platform::Canvas>()
            .sortOrder = platform::Canvas::ORDER_TUTORIAL;
    }
};

} // namespace tapquest
