#pragma once

#include "battle/EnemyScript.h"
#include "battle/GameSound.h"
#include "content/BattleTemplates.h"
#include "core/GameAtlas.h"
#include "core/TexturesScript.h"
#include "game/SceneFixture.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/SpriteRenderer.h"
#include "ui/WindowGui.h"
#include "ui/WindowScript.h"

namespace tapquest {

// The battle on its own: the main camera, the interface canvas "GuiCanvas", the window canvas,
// the monster sprites, a sound player (unless a test wants none) and enemies built from the
// game's enemy template, without the game controller that would replace them.
struct BattleSceneFixture : SceneFixture {
    void LoadBattle(bool withSound = true) {
        LoadScene([withSound](platform::Scene& scene) {
            scene.CreateObject("Main Camera").AddComponent<platform::Camera>();
            scene.CreateInterfaceObject("GuiCanvas").AddComponent<platform::Canvas>();
            scene.CreateInterfaceObject(WindowGui::WINDOW_CANVAS)
                .AddComponent<platform::Canvas>()
                .sortOrder = platform::Canvas::ORDER_WINDOWS;
            auto& textures = scene.CreateObject("Textures").AddComponent<TexturesScript>();
            const platform::SpriteAtlas& atlas = GameAtlas::Get();
            textures.monsterSprites_ = atlas.Array("MonsterSprites");
            textures.goldenMonsterSprite_ = atlas.Get("GoldenMonster");
            textures.displacement_ = atlas.Get("Displacement");
            BattleTemplates::EnemyShadow(scene);
            if (withSound) {
                auto& sound = scene.CreateObject("GameSound").AddComponent<GameSound>();
                sound.soundHit_ = {"hit"};
                sound.deathSounds_ = {{"death_1"}, {"death_2"}};
                sound.deathPigSound_ = {"death_golden"};
                sound.soundGold_ = {"gold"};
            }
        });
        WindowGui::Get().Initialize();
    }

    // A new enemy with `health`; it starts (picks its look, rolls golden) on the next frame.
    EnemyScript& SpawnEnemy(double health) {
        platform::GameObject& enemy = Scene().Instantiate(&BattleTemplates::Enemy);
        auto& script = *enemy.GetComponent<EnemyScript>();
        script.SetHealth(health);
        return script;
    }

    // A shown window on the window canvas, as the window manager counts them.
    platform::GameObject& OpenWindow() {
        platform::GameObject* canvas = Scene().Find(WindowGui::WINDOW_CANVAS);
        platform::GameObject& window = Scene().CreateInterfaceObject("Window", canvas);
        window.AddComponent<WindowScript>();
        return window;
    }

    // The window pixel the enemy's middle is drawn at.
    platform::Vector2 ScreenCentreOf(const EnemyScript& enemy) {
        const auto* renderer = enemy.GetGameObject().GetComponent<platform::SpriteRenderer>();
        return platform::Camera::Main(Scene())->WorldToScreenPoint(
            renderer->WorldBounds().Center());
    }
};

} // namespace tapquest
