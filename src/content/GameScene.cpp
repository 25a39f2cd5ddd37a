/*
 * Assembles the game's two scenes out of the template classes. The boot scene holds one loader
 * that names the game scene. BuildGame then works in a fixed order: the world, the game canvas,
 * the window canvases with their registered templates, and last the managers with the controller
 * at the end. Two steps depend on that order: the crystal shop's buttons need the HUD, and the
 * controller needs the managers.
 */
#include "content/GameScene.h"

#include "battle/GameSound.h"
#include "content/AbilityTemplates.h"
#include "content/AchievementTemplates.h"
#include "content/BattleTemplates.h"
#include "content/CrystalShopTemplates.h"
#include "content/DailyRewardTemplates.h"
#include "content/GachaTemplates.h"
#include "content/HudTemplates.h"
#include "content/InterfaceBuilder.h"
#include "content/ShopTemplates.h"
#include "content/SoundClips.h"
#include "content/TutorialTemplates.h"
#include "content/WindowTemplates.h"
#include "game/Logic.h"
#include "game/SceneLoader.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "services/AdsBanner.h"
#include "services/AdsRewarded.h"

#include <string>
#include <string_view>

namespace tapquest {

namespace {

// The view is copied into a string, so the clip does not depend on the lifetime of the text passed
// in.
platform::AudioClip Clip(std::string_view name) {
    return {std::string(name)};
}

void AddSound(platform::Scene& scene) {
    auto& sound = scene.CreateObject("GameSound").AddComponent<GameSound>();
    sound.musicBackground_ = Clip(SoundClips::Music);
    sound.soundHit_ = Clip(SoundClips::Hit);
    // The ordinary death sounds form a list in the order of SoundClips::Deaths; the golden enemy's
    // sound has a field of its own and stays out of it.
    for (std::string_view death : SoundClips::Deaths) {
        sound.deathSounds_.push_back(Clip(death));
    }
    sound.deathPigSound_ = Clip(SoundClips::DeathGolden);
    sound.soundGold_ = Clip(SoundClips::Gold);
    sound.soundNewLevel_ = Clip(SoundClips::NewLevel);
    sound.soundOpenWindow_ = Clip(SoundClips::WindowOpen);
    sound.soundCloseWindow_ = Clip(SoundClips::WindowClose);
    sound.soundBuyByCoins_ = Clip(SoundClips::BuyCoins);
    sound.soundBuyByCrystals_ = Clip(SoundClips::BuyCrystals);
    sound.soundBuyAbilities_ = Clip(SoundClips::BuyAbility);
    sound.soundUseAbility_ = Clip(SoundClips::UseAbility);
    sound.soundAchievement_ = Clip(SoundClips::Achievement);
    sound.soundClick_ = Clip(SoundClips::Click);
}

} // namespace

void GameScene::Register(platform::Engine& engine) {
    // The engine gets the builder functions, so a scene's objects are created when its builder is
    // called. Both names must be registered, because the boot scene refers to the game scene by
    // name.
    engine.RegisterScene(BOOT_SCENE, &GameScene::BuildBoot);
    engine.RegisterScene(GAME_SCENE, &GameScene::BuildGame);
}

void GameScene::BuildBoot(platform::Scene& scene) {
    scene.CreateObject("SceneLoader").AddComponent<SceneLoader>().sceneToLoad = GAME_SCENE;
}

void GameScene::BuildGame(platform::Scene& scene) {
    // The world: camera, level background and the enemy's shadow; the enemy itself comes and
    // goes with the game controller.
    platform::GameObject& camera = scene.CreateObject("Main Camera");
    camera.GetTransform().localPosition = {0.0f, CAMERA_Y};
    // This is half the visible height: around a centre of 1.85 the camera shows the world from
    // -3.15 to 6.85.
    camera.AddComponent<platform::Camera>().orthographicSize = CAMERA_HALF_HEIGHT;
    HudTemplates::BuildBackground(scene);
    BattleTemplates::EnemyShadow(scene);

    // The game interface; the bottom of the screen is kept free for the item shop.
    platform::GameObject& gui = scene.CreateInterfaceObject("GuiCanvas");
    InterfaceBuilder::GameCanvas(gui, platform::Canvas::ORDER_GAME);
    // The HUD has to come before the crystal shop's buttons, which look up its crystals plate and
    // throw if it is not there.
    HudTemplates::Build(gui);
    ShopTemplates::Build(gui);
    // The ability button is instantiated from its template and placed under the game canvas.
    scene.Instantiate(&AbilityTemplates::ButtonAbility, &gui);
    CrystalShopTemplates::BuildMainScreenButtons(gui);
    AchievementTemplates::BuildMainScreenButton(gui);

    // Windows and tutorials above it, with the window templates.
    WindowPrefabs& prefabs = WindowTemplates::BuildCanvases(scene);
    // The template classes add their windows to this one registry. A window left out here would
    // have no builder in it, even though its class is compiled in.
    ShopTemplates::Register(prefabs);
    CrystalShopTemplates::Register(prefabs);
    GachaTemplates::Register(prefabs);
    DailyRewardTemplates::Register(prefabs);
    AchievementTemplates::Register(prefabs);
    TutorialTemplates::Register(prefabs);

    // The managers the rest of the game finds by type; the controller comes last, so that
    // everything it starts finds them ready.
    AddSound(scene);
    // Both advertising services sit on a single object, so they share its lifetime.
    platform::GameObject& ads = scene.CreateObject("Ads");
    ads.AddComponent<AdsRewarded>();
    ads.AddComponent<AdsBanner>();
    // The shared sprites are loaded into their holder before the controller is created.
    HudTemplates::AddTextures(scene.CreateObject("Textures"));
    // The controller gets the enemy as a template, while the enemy's shadow has been in the scene
    // since the first steps.
    scene.CreateObject("Logic").AddComponent<Logic>().EnemyPrefab =
        BattleTemplates::Of(&BattleTemplates::Enemy);
}

} // namespace tapquest
