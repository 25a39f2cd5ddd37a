/*
 * Checks that a currency id leads to the matching sprite of the scene's TexturesScript, that other
 * ids give an empty result, and that the lookup throws when the scene lacks that component.
 */
#include "player/Currency.h"

#include "core/TexturesScript.h"
#include "economy/PlayerItem.h"
#include "game/SceneFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace tapquest {
namespace {

using CurrencyTest = SceneFixture;

TEST_F(CurrencyTest, EachCurrencyHasItsPictureAndOtherIdsNone) {
    LoadScene([](platform::Scene& scene) {
        auto& textures = scene.CreateObject("Textures").AddComponent<TexturesScript>();
        // Each sprite gets its own name, so a mix-up shows; the crystals picture is the one in
        // diamondsSprite_.
        textures.coinsSprite_.name = "coins";
        textures.diamondsSprite_.name = "crystals";
        textures.soulsSprite_.name = "souls";
    });
    EXPECT_EQ(Currency::GetCurrencySprite(PlayerItem::CURRENCY_COINS)->name, "coins");
    EXPECT_EQ(Currency::GetCurrencySprite(PlayerItem::CURRENCY_CRYSTALS)->name, "crystals");
    EXPECT_EQ(Currency::GetCurrencySprite(PlayerItem::CURRENCY_SOULS)->name, "souls");
    // Tested with has_value, since an empty result must not be dereferenced as above.
    EXPECT_FALSE(Currency::GetCurrencySprite(3).has_value());
    EXPECT_FALSE(Currency::GetCurrencySprite(-1).has_value());
}

TEST_F(CurrencyTest, ASceneWithoutTheSpriteSetsIsAClearError) {
    LoadScene([](platform::Scene&) {});
    EXPECT_THROW(Currency::GetCurrencySprite(PlayerItem::CURRENCY_COINS), std::logic_error);
}

} // namespace
} // namespace tapquest
