/*
 * Checks the ability column in the full game scene: where its buttons stand and which ability each
 * is bound to. Both tests load the scene first and then rely on the order of Buttons(), which must
 * match the column from top to bottom and the player's ability list.
 */
#include "content/AbilityTemplates.h"
#include "content/ShopTemplates.h"
#include "game/GameSceneFixture.h"
#include "platform/RectTransform.h"
#include "ui/ButtonAbilityScript.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tapquest {
namespace {

// The ability column as the game scene lays it out.
struct ButtonAbilityColumnTest : GameSceneFixture {
    std::vector<ButtonAbilityScript*> Buttons() {
        return Scene().FindObjectsOfType<ButtonAbilityScript>(true);
    }
    void ExpectBoundInOrder(const char* when) {
        const std::vector<ButtonAbilityScript*> buttons = Buttons();
        // A failed ASSERT leaves only this helper, not the test that called it; here it keeps the
        // loop from indexing past the abilities.
        ASSERT_EQ(buttons.size(), 5u) << when;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // Addresses are compared, so a button must refer to the player's own list element and
            // not to an equal copy.
            EXPECT_EQ(buttons[i]->GetPlayerAbility(), &Player().GetPlayerAbilities()[i])
                << when << " " << i;
        }
    }
};

TEST_F(ButtonAbilityColumnTest, FiveButtonsStandOneButtonHeightApartDownTheLeftEdge) {
    LoadGame();
    ExpectBoundInOrder("at start-up");
    const std::vector<ButtonAbilityScript*> buttons = Buttons();
    const platform::RectTransform& first = *buttons[0]->GetGameObject().GetRectTransform();
    EXPECT_EQ(buttons[0]->GetGameObject().Name(), AbilityTemplates::BUTTON_ABILITY);
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        // The first button keeps the plain template name and the copies are numbered from 2, so
        // index 1 is "ButtonAbility2".
        EXPECT_EQ(buttons[i]->GetGameObject().Name(), "ButtonAbility" + std::to_string(i + 1));
    }
    const float height = first.Size().y;
    const auto width = static_cast<float>(engine.GetScreen().Width());
    const auto screenHeight = static_cast<float>(engine.GetScreen().Height());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const platform::GameObject& button = buttons[i]->GetGameObject();
        EXPECT_EQ(button.Parent(), &Object("GuiCanvas")) << i;
        const platform::RectTransform& rect = *button.GetRectTransform();
        EXPECT_EQ(rect.anchoredPosition.x, first.anchoredPosition.x) << i;
        EXPECT_FLOAT_EQ(rect.anchoredPosition.y,
                        first.anchoredPosition.y - static_cast<float>(i) * height)
            << i;
        // On screen, in the left quarter, clear of the shop at the bottom.
        const platform::Rect shown = rect.ScreenRect();
        EXPECT_GE(shown.x, 0.0f) << i;
        EXPECT_LE(shown.x + shown.width, width / 4) << i;
        EXPECT_LE(shown.y + shown.height, screenHeight) << i;
    }
    const platform::Rect shop = Object(ShopTemplates::SHOP_PANEL).GetRectTransform()->ScreenRect();
    // Screen y grows downwards, unlike anchoredPosition.y, so Max().y is the lower edge of the
    // last button and shop.y the upper edge of the shop.
    EXPECT_LE(buttons.back()->GetGameObject().GetRectTransform()->ScreenRect().Max().y, shop.y);
}

TEST_F(ButtonAbilityColumnTest, AReincarnationBindsTheSameFiveButtonsAgain) {
    LoadGame();
    const std::vector<ButtonAbilityScript*> before = Buttons();
    Player().SetCurrentGameLevel(100);
    Frame();
    Player().Reincarnate();
    Frames(2);
    // Comparing the pointers shows that the buttons were kept and not rebuilt; the binding is then
    // checked separately.
    EXPECT_EQ(Buttons(), before);
    ExpectBoundInOrder("after a reincarnation");
}

} // namespace
} // namespace tapquest
