#pragma once

#include "battle/GameSound.h"
#include "content/GachaTemplates.h"
#include "content/HudTemplates.h"
#include "content/SoundClips.h"
#include "content/WindowTemplates.h"
#include "game/SceneFixture.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "player/PlayerData.h"
#include "ui/WindowGui.h"
#include "ui/WindowPrefabs.h"

#include <string>

namespace tapquest {

// A game scene cut down to what gacha results need: the sprite sets, a sound player, and the
// window canvas with every window template, the gacha result among them, under a started
// window manager.
struct GachaFixture : SceneFixture {
    GachaFixture() {
        LoadScene([](platform::Scene& scene) {
            platform::GameObject& holder = scene.CreateObject("Textures");
            HudTemplates::AddTextures(holder);
            auto& sound = holder.AddComponent<GameSound>();
            sound.soundOpenWindow_ = {std::string(SoundClips::WindowOpen)};
            sound.soundCloseWindow_ = {std::string(SoundClips::WindowClose)};
            sound.soundAchievement_ = {std::string(SoundClips::Achievement)};
            GachaTemplates::Register(WindowTemplates::BuildCanvases(scene));
        });
        WindowGui::Get().Initialize();
        Frame();
    }

    platform::GameObject& Canvas() { return *WindowGui::Get().WindowCanvas(); }
    PlayerItem& Weapon(std::size_t index) { return *PlayerData::Get().GetWeaponItems().at(index); }
    // Gacha result sounds played so far.
    std::size_t ResultSounds() const {
        return audio->OneShots(std::string(SoundClips::Achievement)).size();
    }
};

} // namespace tapquest
