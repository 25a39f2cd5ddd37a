#pragma once

#include "platform/GameObject.h"

#include <array>

namespace tapquest {

class WindowPrefabs;

// The crystal shop and the main screen's buttons around it, on the 1080×1920 interface
// reference: the shop window with its gacha offers and its unreachable crystal packs, the
// crystals button on the crystals counter, and the side column of the shop button and the two
// rewarded-video buttons on the right edge of the battle.
class CrystalShopTemplates {
public:
    // What the gacha offers sell: pulls for crystals. A pull raises one random weapon by a
    // rank (+20 % of its damage), so a pull is worth two crystal videos; bundles are cheaper
    // per pull.
    struct GachaOffer {
        int pulls;
        int cost;
    };
    static constexpr std::array<GachaOffer, 3> GACHA_OFFERS{{{1, 30}, {5, 130}, {12, 290}}};

    // Names scenarios and look-ups find the pieces by.
    static constexpr const char* WINDOW = "WindowShop";
    static constexpr const char* CRYSTALS_BUTTON = "ButtonCrystals";
    static constexpr const char* SHOP_BUTTON = "ButtonShop";
    static constexpr const char* VIDEO_X2_COINS_BUTTON = "ButtonRewardedVideoX2Coins";
    static constexpr const char* VIDEO_CRYSTALS_BUTTON = "ButtonRewardedVideoCrystals";
    static constexpr const char* GACHA_OFFER = "PanelShopGacha";

    // Registers the shop window.
    static void Register(WindowPrefabs& prefabs);
    // The crystals button over the crystals counter of the HUD (which must already be built
    // under `canvas`) and the side column of buttons, on the game canvas.
    static void BuildMainScreenButtons(platform::GameObject& canvas);

    // "WindowShop": the gacha and in-app tabs with their tab buttons and a close button.
    static platform::GameObject& WindowShop(platform::Scene& scene, platform::GameObject* parent);
    // One gacha offer: the pulls, the price on the buy button.
    static platform::GameObject& GachaOfferPanel(platform::GameObject& parent, GachaOffer offer,
                                                 float y);
    // One crystal pack of `inappId`.
    static platform::GameObject& InappPanel(platform::GameObject& parent, const char* inappId,
                                            platform::Vector2 position);
};

} // namespace tapquest
