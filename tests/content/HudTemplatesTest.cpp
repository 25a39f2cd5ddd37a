/*
 * Builds the display at the top of the game on a canvas of its own, without the rest of the game
 * scene, and checks its names, its layout and the sprite sets loaded beside it. The fixture
 * creates the canvas, lets HudTemplates fill it and the textures object, and runs one frame before
 * a test looks at anything.
 */
#include "content/HudTemplates.h"

#include "core/TexturesScript.h"
#include "game/SceneFixture.h"
#include "platform/Canvas.h"
#include "platform/DrawList.h"
#include "platform/Text.h"
#include "ui/PanelFillScript.h"

#include <gtest/gtest.h>
#include <iterator>

namespace tapquest {
namespace {

struct HudTemplatesTest : SceneFixture {
    HudTemplatesTest() {
        LoadScene([](platform::Scene& scene) {
            platform::GameObject& canvas = scene.CreateInterfaceObject("GuiCanvas");
            // The canvas component is added before the display is built beneath it.
            canvas.AddComponent<platform::Canvas>();
            HudTemplates::Build(canvas);
            HudTemplates::AddTextures(scene.CreateObject("Textures"));
        });
        Frame();
    }
};

TEST_F(HudTemplatesTest, TheGameFindsEveryLabelByName) {
    ASSERT_NE(Scene().Find("EnemyHealthBar"), nullptr);
    EXPECT_NE(Scene().Find("EnemyHealthBar")->GetComponent<PanelFillScript>(), nullptr);
    for (const char* name :
         {"PlayerAttackBar", "PlayerAutoAttackBar", "PlayerCoinsBar", "PlayerCrystalsBar",
          "PlayerSoulsBar", "TextLevelNum", "LabelBossTimer"}) {
        platform::GameObject* label = Scene().Find(name);
        // A missing label ends the test here, because the next line reads a component from it.
        ASSERT_NE(label, nullptr) << name;
        EXPECT_NE(label->GetComponent<platform::Text>(), nullptr) << name;
    }
}

TEST_F(HudTemplatesTest, TheDisplayFitsTheReferenceScreenWithoutOverlaps) {
    platform::DrawList list;
    list.Build(Scene());
    const platform::Rect screen{0.0f, 0.0f, float(engine.GetScreen().Width()),
                                float(engine.GetScreen().Height())};
    // The pairwise check below treats these as separate areas, so none of them may be a part of
    // another.
    const char* pieces[] = {"TopBar", "ButtonSettings", "PanelLevel", "DamageBars",
                            "EnemyHealthBar"};
    for (const char* name : pieces) {
        const auto rect = list.ScreenRectOf(name);
        ASSERT_TRUE(rect.has_value()) << name;
        // A piece cut by the screen's edge would come back smaller than it went in.
        EXPECT_EQ(rect->Intersect(screen), *rect) << name << " leaves the screen";
    }
    for (std::size_t i = 0; i < std::size(pieces); ++i) {
        // Five pieces make ten pairs, each compared once.
        for (std::size_t j = i + 1; j < std::size(pieces); ++j) {
            // Both optionals can be read without a check, since the loop above has already
            // required that every piece is drawn.
            const platform::Rect overlap =
                list.ScreenRectOf(pieces[i])->Intersect(*list.ScreenRectOf(pieces[j]));
            EXPECT_EQ(overlap.width * overlap.height, 0.0f) << pieces[i] << " and " << pieces[j];
        }
    }
}

TEST_F(HudTemplatesTest, TheSpriteSetsAreFilledFromTheAtlas) {
    const TexturesScript& textures = *Scene().FindObjectOfType<TexturesScript>();
    EXPECT_EQ(textures.coinsSprite_.name, "Coin");
    EXPECT_EQ(textures.diamondsSprite_.name, "Crystal");
    EXPECT_EQ(textures.soulsSprite_.name, "Soul");
    // The counts match what the index rules need: 5 ability icons, and 75 ally icons as 25
    // triples.
    EXPECT_EQ(textures.abilityIconSprites_.size(), 5u);
    EXPECT_EQ(textures.iconAllies_.size(), 75u);
    EXPECT_FALSE(textures.monsterSprites_.empty());
    EXPECT_EQ(textures.displacement_.name, "Displacement");
}

} // namespace
} // namespace tapquest
