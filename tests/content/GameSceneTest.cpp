/*
 * Loads the complete game scene and checks what other code relies on: the objects found by name,
 * the order of the canvases, the single instances of shared scripts, and where the enemy and the
 * save warning are drawn. Positions come from a draw list, so they are those of what is really
 * drawn. The layout tests repeat their checks at three screen sizes, loading the game afresh after
 * each resize.
 */
#include "content/GameScene.h"

#include "battle/GameSound.h"
#include "core/TexturesScript.h"
#include "game/GameSceneFixture.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/DrawList.h"
#include "platform/KeyValueStore.h"
#include "platform/Material.h"
#include "platform/SpriteRenderer.h"
#include "ui/BackgroundScript.h"
#include "ui/WindowPrefabs.h"

#include <optional>
#include <string>
#include <utility>

namespace tapquest {
namespace {

struct GameSceneTest : GameSceneFixture {
    platform::Rect Drawn(const std::string& name) {
        platform::DrawList drawn;
        drawn.Build(Scene());
        const std::optional<platform::Rect> rect = drawn.ScreenRectOf(name);
        // Throwing names the object that was not drawn, where reading the empty optional would
        // not.
        if (!rect) {
            throw std::logic_error(name + " is not drawn");
        }
        return *rect;
    }
};

TEST_F(GameSceneTest, TheSceneHoldsEveryObjectTheGameFindsByName) {
    LoadGame();
    for (const char* name :
         {"EnemyShadow", "BackgroundInner", "BackgroundOuter", "EnemyHealthBar", "PlayerAttackBar",
          "PlayerAutoAttackBar", "PlayerCoinsBar", "PlayerCrystalsBar", "PlayerSoulsBar",
          "TextLevelNum", "LabelBossTimer", "ButtonAbility", "Enemy"}) {
        EXPECT_NE(Scene().Find(name, true), nullptr) << name;
    }
    // The order numbers decide which canvas covers which, so they are tied here to the named
    // constants.
    for (const auto& [name, order] : {std::pair{"GuiCanvas", platform::Canvas::ORDER_GAME},
                                      {"WindowGuiCanvas", platform::Canvas::ORDER_WINDOWS},
                                      {"TutorialCanvas", platform::Canvas::ORDER_TUTORIAL}}) {
        EXPECT_EQ(Object(name).GetComponent<platform::Canvas>()->sortOrder, order) << name;
    }
    // A count of exactly one catches a doubled object as well as a missing one.
    EXPECT_EQ(Scene().FindObjectsOfType<Logic>().size(), 1u);
    EXPECT_EQ(Scene().FindObjectsOfType<GameSound>().size(), 1u);
    EXPECT_EQ(Scene().FindObjectsOfType<TexturesScript>().size(), 1u);
    EXPECT_EQ(Scene().FindObjectsOfType<WindowPrefabs>().size(), 1u);
    EXPECT_EQ(Scene().FindObjectsOfType<BackgroundScript>().size(), 1u);
    EXPECT_NE(platform::Camera::Main(Scene()), nullptr);
    // Voice 0 is the first one created, and the first thing asked of any voice must be this volume
    // of one half.
    EXPECT_EQ(audio->calls.front(), (RecordingAudioDevice::Call{0, "volume", "", 0.5f}));
}

TEST_F(GameSceneTest, TheEnemyStandsCentredBetweenTheHudAndTheBandItsCoinsLandIn) {
    // Two sizes share the 9:16 shape and differ in scale; 720 by 1560 is a taller screen, where
    // anchoring errors show.
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 1920}, {720, 1560}}) {
        engine.GetScreen().Resize(width, height);
        LoadGame();
        Frame();
        const platform::Rect enemy = Drawn("Enemy");
        EXPECT_NEAR(enemy.Center().x, width / 2.0f, 1.0f);
        EXPECT_GT(enemy.y, Drawn("EnemyHealthBar").Max().y) << width << "x" << height;
        // Coins land 40 % to 45 % of the height above the bottom, which is 55 % to 60 % measured
        // from the top. On a 960 pixel screen the enemy must therefore end above y = 528.
        EXPECT_LT(enemy.Max().y, 0.55f * height) << width << "x" << height;
        EXPECT_GT(enemy.height, 0.18f * height);
        const platform::Rect ability = Drawn("ButtonAbility");
        EXPECT_LT(ability.Max().x, enemy.x);
    }
}

// Whether `object` is `ancestor` or lies under it.
bool Under(const platform::GameObject* object, const std::string& ancestor) {
    // The walk starts with the object itself and goes up through its parents; a null object gives
    // false.
    for (; object != nullptr; object = object->Parent()) {
        if (object->Name() == ancestor) {
            return true;
        }
    }
    return false;
}

TEST_F(GameSceneTest, TheSaveWarningShowsWhileTheStoreFailsAndCoversNothingOfTheGame) {
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 1920}, {720, 1560}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine.GetScreen().Resize(width, height);
        // The previous size left the store failing, so the fault is cleared before the game loads
        // again.
        store.SetFault(platform::KeyValueStore::SaveFault::None);
        LoadGame();
        Frame();
        platform::DrawList drawn;
        drawn.Build(Scene());
        EXPECT_FALSE(drawn.ScreenRectOf("SaveWarning")) << "hidden while saves work";

        store.SetFault(platform::KeyValueStore::SaveFault::DiskFull);
        Frame();
        const platform::Rect banner = Drawn("SaveWarning");
        // Above the enemy, so clear of the band below it where its coins land.
        EXPECT_LT(banner.Max().y, Drawn("Enemy").y);
        // The list was built while the warning was hidden, so it is built anew to hold what is
        // drawn beside the banner.
        drawn.Build(Scene());
        for (const platform::DrawItem& item : drawn.Items()) {
            const platform::GameObject* object = item.object.Get();
            // The game's own interface and the enemy; windows cover everything when open.
            if (Under(object, "SaveWarning") ||
                !(Under(object, "GuiCanvas") || Under(object, "Enemy"))) {
                continue;
            }
            // Bounds are compared per drawn item, so a parent that draws nothing itself cannot
            // cause a false overlap.
            const platform::Rect overlap = item.Bounds().Intersect(banner);
            EXPECT_EQ(overlap.width * overlap.height, 0.0f) << object->Name();
        }
    }
}

TEST_F(GameSceneTest, TheEnemyDrawsWithTheDissolveEffectOnItsOwnSpriteRectangle) {
    LoadGame();
    Frame();
    const auto* renderer = Object("Enemy").GetComponent<platform::SpriteRenderer>();
    ASSERT_NE(renderer->material, nullptr);
    const platform::Material& material = *renderer->material;
    EXPECT_EQ(material.Effect(), "dissolve");
    // A fade of 1 is expected on the fresh enemy, before any dissolving has changed it.
    EXPECT_EQ(material.GetFloat("_Fade"), 1.0f);
    ASSERT_NE(material.GetTexture("_NoiseTex"), nullptr);
    EXPECT_EQ(material.GetTexture("_NoiseTex")->name, "Displacement");
    for (const char* corner : {"_tu1", "_tv1", "_tu2", "_tv2"}) {
        // The two fallbacks lie on the wrong side of their limits: a missing value reads as -1
        // here and as 2 in the next check, so it fails both. A sprite's corners inside an atlas
        // must lie strictly between 0 and 1.
        EXPECT_GT(material.GetFloat(corner, -1.0f), 0.0f) << corner;
        EXPECT_LT(material.GetFloat(corner, 2.0f), 1.0f) << corner;
    }
}

} // namespace
} // namespace tapquest
