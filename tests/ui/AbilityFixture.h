#pragma once

#include "battle/GameSound.h"
#include "content/AbilityTemplates.h"
#include "content/HudTemplates.h"
#include "content/SoundClips.h"
#include "core/Vocab.h"
#include "game/SceneFixture.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "player/PlayerData.h"
#include "ui/ButtonAbilityScript.h"
#include "ui/PanelActivateAbilityScript.h"

#include <string>
#include <vector>

namespace tapquest {

// A game screen cut down to the ability column: the game canvas with the first two ability
// buttons, one above the other and bound to the first two abilities, the sprite sets and a
// sound player, in English. Relaunch() starts a new run on the same store.
struct AbilityFixture : SceneFixture {
    AbilityFixture() { Launch(); }

    void Launch() {
        Vocab::SetLang(Vocab::ENGLISH);
        Vocab::Load();
        LoadScene([](platform::Scene& scene) {
            platform::GameObject& holder = scene.CreateObject("Textures");
            HudTemplates::AddTextures(holder);
            auto& sound = holder.AddComponent<GameSound>();
            sound.soundOpenWindow_ = {std::string(SoundClips::WindowOpen)};
            sound.soundCloseWindow_ = {std::string(SoundClips::WindowClose)};
            sound.soundUseAbility_ = {std::string(SoundClips::UseAbility)};
            platform::GameObject& gui = scene.CreateInterfaceObject("GuiCanvas");
            gui.AddComponent<platform::Canvas>();
            platform::GameObject& first = scene.Instantiate(&AbilityTemplates::ButtonAbility, &gui);
            platform::RectTransform& second = *scene.Copy(first, &gui).GetRectTransform();
            second.anchoredPosition.y -= second.Size().y;
        });
        PlayerAbilities::List& abilities = PlayerData::Get().GetPlayerAbilities();
        for (std::size_t i = 0; i < 2; ++i) {
            Button(i).Initialize(abilities[i]);
        }
        Frame();
    }

    void Relaunch() {
        engine.RegisterScene("Empty", [](platform::Scene&) {});
        engine.LoadScene("Empty");
        session.reset();
        session.emplace(store, engine.Wall(), engine.Clock(), 7);
        Launch();
    }

    ButtonAbilityScript& Button(std::size_t index) {
        return *Scene().FindObjectsOfType<ButtonAbilityScript>().at(index);
    }
    PlayerAbility& Ability(std::size_t index) {
        return PlayerData::Get().GetPlayerAbilities().at(index);
    }
    std::string Label(std::size_t index) { return Button(index).label_->GetText(); }
    float Alpha(std::size_t index) {
        return Button(index).GetGameObject().GetComponent<platform::Image>()->color.a;
    }

    // The open activation panels; there should never be more than one.
    std::vector<PanelActivateAbilityScript*> Panels() {
        return Scene().FindObjectsOfType<PanelActivateAbilityScript>();
    }
    PanelActivateAbilityScript& Panel() { return *Panels().at(0); }

    platform::Vector2 CentreOf(const platform::GameObject& element) {
        return element.GetRectTransform()->ScreenRect().Center();
    }
    void TapButton(std::size_t index) { Tap(CentreOf(Button(index).GetGameObject())); }
    void TapActivate() { Tap(CentreOf(*Panel().buttonActivateAbility_)); }

    // Moves the wall clock and plays a little over a second, so the game's clock, which reads
    // the wall clock at most once a second, has caught up.
    void MoveWallClock(double seconds) {
        engine.Wall().Move(seconds);
        Play(1.05);
    }
    // Reaches the level that unlocks the ability at `index`.
    void Unlock(std::size_t index) {
        PlayerData::Get().SetCurrentGameLevel(Ability(index).GetLevelToUnlock());
        Frame();
    }

    std::size_t Sounds(std::string_view clip) const {
        return audio->OneShots(std::string(clip)).size();
    }
};

} // namespace tapquest
