/*
 * Checks the achievements button in the real game scene: it must lie wholly on the screen, share
 * no area with the rest of the main screen's controls, and open the achievements window when
 * tapped. The test compares screen rectangles first and taps last, so the layout is measured with
 * no window opened by the tap.
 */
#include "content/AchievementTemplates.h"

#include "content/CrystalShopTemplates.h"
#include "content/ShopTemplates.h"
#include "game/GameSceneFixture.h"
#include "platform/Rect.h"
#include "ui/ButtonAbilityScript.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tapquest {
namespace {

struct AchievementTemplatesTest : GameSceneFixture {
    platform::Rect RectOf(const std::string& name) {
        return Object(name).GetRectTransform()->ScreenRect();
    }
};

TEST_F(AchievementTemplatesTest, TheMainScreenButtonOpensTheWindowAndCoversNothingElse) {
    LoadGame();
    const platform::Rect button = RectOf(AchievementTemplates::BUTTON);
    const platform::Rect screen{0.0f, 0.0f, float(engine.GetScreen().Width()),
                                float(engine.GetScreen().Height())};
    // A rectangle equals its intersection with the screen just when no part of it sticks out.
    EXPECT_EQ(button.Intersect(screen), button);
    for (const std::string name :
         {"TopBar", "ButtonSettings", "PanelLevel", "ButtonLevelBack", "DamageBars",
          "EnemyHealthBar", "ButtonReincarnation", CrystalShopTemplates::SHOP_BUTTON,
          ShopTemplates::SHOP_PANEL, ShopTemplates::TAB_NAMES[0], ShopTemplates::MULTIPLIER}) {
        const platform::Rect overlap = button.Intersect(RectOf(name));
        // Zero area still lets two rectangles touch along an edge.
        EXPECT_EQ(overlap.width * overlap.height, 0.0f) << name;
    }
    const std::vector<ButtonAbilityScript*> abilities =
        Scene().FindObjectsOfType<ButtonAbilityScript>(true);
    // Without this check an empty list would let the loop below pass having compared nothing.
    EXPECT_FALSE(abilities.empty());
    for (const ButtonAbilityScript* ability : abilities) {
        const platform::Rect overlap =
            button.Intersect(ability->GetGameObject().GetRectTransform()->ScreenRect());
        EXPECT_EQ(overlap.width * overlap.height, 0.0f) << "ability button";
    }

    TapObject(AchievementTemplates::BUTTON);
    EXPECT_EQ(Windows(), std::vector<std::string>{AchievementTemplates::WINDOW});
}

} // namespace
} // namespace tapquest
