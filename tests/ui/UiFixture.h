#pragma once

#include "battle/GameSound.h"
#include "content/HudTemplates.h"
#include "content/InterfaceBuilder.h"
#include "content/SoundClips.h"
#include "content/WindowTemplates.h"
#include "core/Vocab.h"
#include "game/SceneFixture.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "ui/WindowGui.h"

#include <functional>
#include <string>

namespace tapquest {

// A game scene with what the interface leans on: the game canvas "GuiCanvas", the window and
// tutorial canvases with the window templates, the sound player with the window and click
// clips, the sprite sets, the English texts, and the window manager initialized. `extra` adds
// a test's own objects before the first frame.
struct UiFixture : SceneFixture {
    platform::GameObject* gameCanvas = nullptr;
    GameSound* sound = nullptr;

    void Load(const std::function<void(platform::Scene&)>& extra = {}) {
        Vocab::SetLang(Vocab::ENGLISH);
        Vocab::Load();
        LoadScene([this, extra](platform::Scene& scene) {
            gameCanvas = &scene.CreateInterfaceObject("GuiCanvas");
            gameCanvas->AddComponent<platform::Canvas>();
            HudTemplates::AddTextures(scene.CreateObject("Textures"));
            sound = &scene.CreateObject("GameSound").AddComponent<GameSound>();
            sound->soundOpenWindow_ = {std::string(SoundClips::WindowOpen)};
            sound->soundCloseWindow_ = {std::string(SoundClips::WindowClose)};
            sound->soundClick_ = {std::string(SoundClips::Click)};
            WindowTemplates::BuildCanvases(scene);
            if (extra) {
                extra(scene);
            }
        });
        WindowGui::Get().Initialize();
        // The template registry registers itself as it starts.
        Frame();
        audio->calls.clear();
    }

    platform::GameObject& WindowCanvas() { return *WindowGui::Get().WindowCanvas(); }
    platform::GameObject& TutorialCanvas() {
        return *Scene().Find(WindowGui::TUTORIAL_CANVAS, true);
    }
    // The named object, which must exist.
    platform::GameObject& Object(const std::string& name) {
        platform::GameObject* found = Scene().Find(name, true);
        if (found == nullptr) {
            throw std::logic_error("no object " + name);
        }
        return *found;
    }
    // A press and release at the centre of the element as drawn.
    void TapObject(const platform::GameObject& element) {
        Tap(element.GetRectTransform()->ScreenRect().Center());
    }
    void TapObject(const std::string& name) { TapObject(Object(name)); }
    int PlayedCount(std::string_view clip) const {
        return static_cast<int>(audio->OneShots(std::string(clip)).size());
    }
};

} // namespace tapquest
