/*
 * Opens the short item window for one crystal item and one soul item and checks that it carries no
 * WindowItem component, shows the expected sprite and lets it breathe. The fixture loads the shop
 * first, because the expected sprites are read from the TexturesScript found in the scene.
 */
#include "ui/WindowItemShort.h"

#include "core/TexturesScript.h"
#include "platform/Image.h"
#include "ui/ItemPictures.h"
#include "ui/ShopFixture.h"
#include "ui/WindowGui.h"
#include "ui/WindowItem.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

struct WindowItemShortTest : ShopFixture {
    WindowItemShortTest() { LoadShop(); }
};

TEST_F(WindowItemShortTest, ACrystalOrSoulItemShowsOnlyItsBreathingPicture) {
    const auto& textures = *Scene().FindObjectOfType<TexturesScript>(true);
    const std::vector<std::pair<int, platform::Sprite>> cases = {
        {PlayerItem::ID_CRIT_CHANCE_DIAMOND_ITEM, textures.iconInappItems_[1]},
        {PlayerItem::ID_REINCARNATION_CLICK_DAMAGE_ITEM, textures.iconReborns_[4]},
    };
    for (const auto& [id, sprite] : cases) {
        platform::GameObject& object = WindowGui::Get().CreateWindowItemShort(Item(id));
        auto& window = *object.GetComponent<WindowItemShort>();
        EXPECT_EQ(object.GetComponent<WindowItem>(), nullptr);
        EXPECT_EQ(window.iconItem_->GetComponent<platform::Image>()->sprite, sprite) << id;
        const platform::Vector2 base = window.iconItem_->GetTransform().localScale;
        Frames(10);
        const platform::Vector2 now = window.iconItem_->GetTransform().localScale;
        EXPECT_FLOAT_EQ(now.x, base.x);
        // Each frame takes 0.0002 of the base height, so ten frames leave 1 - 0.002 = 0.998 of it.
        // The base is read before any frame runs.
        EXPECT_NEAR(now.y, base.y * (1.0f - 10 * 0.0002f), 1e-5f) << "it breathes downwards first";
        Scene().Destroy(object);
    }
}

} // namespace
} // namespace tapquest
