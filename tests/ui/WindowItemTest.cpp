/*
 * Checks the full item window: its texts and picture, its list of ability panels, and the small
 * movement and centring of the picture. Each test opens the window through Open, which goes by way
 * of WindowGui as the game does, and then reads the window's own labels and objects. Expected
 * values come from the item itself where they depend on its data, and are written out where the
 * format is being tested.
 */
#include "ui/WindowItem.h"

#include "core/TexturesScript.h"
#include "core/Tools.h"
#include "economy/ItemAbility.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/ItemPictures.h"
#include "ui/PanelItemAbility.h"
#include "ui/ShopFixture.h"
#include "ui/WindowGui.h"

#include <gtest/gtest.h>
#include <vector>

namespace tapquest {
namespace {

struct WindowItemTest : ShopFixture {
    WindowItemTest() { LoadShop(); }

    // The returned reference belongs to the window object in the scene, so it is good only as long
    // as that window is.
    WindowItem& Open(PlayerItem& item) {
        return *WindowGui::Get().CreateWindowItem(item).GetComponent<WindowItem>();
    }
    std::vector<PanelItemAbility*> Panels(WindowItem& window) {
        std::vector<PanelItemAbility*> panels;
        window.scrollPanelItems_->GetComponentsInChildren<PanelItemAbility>(panels, true);
        return panels;
    }
    float IconHeightScale(WindowItem& window) {
        return window.iconItem_->GetTransform().localScale.y;
    }
};

TEST_F(WindowItemTest, TheWindowShowsTheItemsPictureLevelDamageRankAndRankBonus) {
    PlayerItem& item = Weapon(3);
    item.SetLevel(12);
    item.SetRank(2);
    WindowItem& window = Open(item);
    // The expected sprite and damage are computed from the item after its level and rank were set.
    // The rank line is literal: rank 2 gives 2 * 20 = 40 percent.
    EXPECT_EQ(window.iconItem_->GetComponent<platform::Image>()->sprite,
              ItemPictures::GetSprite(item));
    EXPECT_EQ(window.textLevel_->GetText(), "Level 12");
    EXPECT_EQ(window.textDamage_->GetText(),
              "Damage " + Tools::NumberToString(item.CalculateEffectValue()));
    EXPECT_EQ(window.textRank_->GetText(), "Rank 2");
    EXPECT_EQ(window.textBonusRankDamage_->GetText(), "+40%");
}

TEST_F(WindowItemTest, TheRankBonusIsTwentyPercentARank) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "+0%"}, {1, "+20%"}, {2, "+40%"}, {3, "+60%"}, {5, "+100%"}, {12, "+240%"}};
    for (const auto& [rank, text] : cases) {
        EXPECT_EQ(WindowItem::RankBonusText(rank), text) << rank;
    }
}

TEST_F(WindowItemTest, OnePanelPerAbilityHangsFromTheTopOfTheListInTheItemsOrder) {
    PlayerItem& item = Weapon(0);
    WindowItem& window = Open(item);
    const std::vector<PanelItemAbility*> panels = Panels(window);
    // The loop below uses the panel index on the item's abilities as well, so a differing count
    // has to stop the test here.
    ASSERT_EQ(panels.size(), item.GetItemAbilities().size());
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const platform::RectTransform& rect = *panels[i]->GetGameObject().GetRectTransform();
        const float h = rect.Size().y;
        EXPECT_FLOAT_EQ(rect.anchoredPosition.x, -3.0f);
        // Panels are placed by their middles with a gap of half a percent of their height: the
        // first sits at -0.5 * 1.005 * h, the second at -1.5 * 1.005 * h.
        EXPECT_FLOAT_EQ(rect.anchoredPosition.y, -(static_cast<float>(i) + 0.5f) * 1.005f * h);
        const std::string description =
            panels[i]->textDescription_->GetComponent<platform::Text>()->GetText();
        EXPECT_EQ(description, item.GetItemAbilities()[i].GetDescription());
    }
}

TEST_F(WindowItemTest, AnItemWithoutAbilitiesGetsAnEmptyList) {
    WindowItem& window = Open(Item(PlayerItem::ID_TOTAL_DAMAGE_DIAMOND_ITEM));
    EXPECT_TRUE(Panels(window).empty());
}

TEST_F(WindowItemTest, ThePictureBreathesInHeightBetween99And100PercentOfItsBase) {
    WindowItem& window = Open(Weapon(0));
    const platform::Vector2 base = window.iconItem_->GetTransform().localScale;
    // These starting values give way to measured ones only while the base height is about 1 or
    // less; a clearly larger base would leave the lowest stuck at 1.
    float lowest = 1.0f, highest = 0.0f;
    int framesDown = 0;
    for (int frame = 0; frame < 200; ++frame) {
        const float before = IconHeightScale(window);
        Frame();
        const float now = IconHeightScale(window);
        // Going down by 0.01 at 0.0002 a frame takes 50 frames. Counting stops at frame 60, during
        // the way back up, so that the next descent is not added in.
        if (frame < 60 && now < before) {
            ++framesDown;
        }
        lowest = std::min(lowest, now);
        highest = std::max(highest, now);
        EXPECT_FLOAT_EQ(window.iconItem_->GetTransform().localScale.x, base.x);
    }
    EXPECT_NEAR(lowest, 0.99f * base.y, 0.0003f);
    EXPECT_NEAR(highest, 1.0f * base.y, 0.0003f);
    EXPECT_NEAR(framesDown, 50, 1) << "about 50 frames at 60 Hz per direction";
}

TEST_F(WindowItemTest, APictureWhosePivotIsOffItsMiddleIsMovedToStandCentred) {
    auto& textures = *Scene().FindObjectOfType<TexturesScript>(true);
    // The pivot is changed before either window opens. Weapon(1) gives the resting position to
    // compare with, and the expected move is the pivot's distance from the middle, 0.5 - 0.25 =
    // 0.25, times the picture's atlas width.
    textures.iconAllies_[1].pivot = {0.25f, 0.5f};
    const float width = textures.iconAllies_[1].atlasRect.width;
    const float restingX = Open(Weapon(1)).iconItem_->GetRectTransform()->anchoredPosition.x;
    WindowItem& window = Open(Weapon(0));
    EXPECT_FLOAT_EQ(window.iconItem_->GetRectTransform()->anchoredPosition.x,
                    restingX + 0.25f * width);
}

} // namespace
} // namespace tapquest
