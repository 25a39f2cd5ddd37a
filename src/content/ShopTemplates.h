#pragma once

#include "platform/GameObject.h"

namespace tapquest {

class ItemShop;
class WindowPrefabs;

// The item shop and the item windows, laid out on the 1080×1920 interface reference: the shop
// panel across the bottom of the game screen (three tabs, the multiplier button and the
// scrolling list), its row and item-ability button templates, and the full and short item
// windows with the full window's ability panel.
class ShopTemplates {
public:
    // Names scenarios and look-ups find the pieces by.
    static constexpr const char* SHOP_PANEL = "ItemShopPanel";
    static constexpr const char* SHOP_LIST = "ShopList";
    static constexpr const char* SHOP_CONTENT = "ShopContent";
    static constexpr const char* MULTIPLIER = "ButtonShopMultiplier";
    static constexpr const char* ROW = "PanelShopItem";
    static constexpr const char* TAB_NAMES[] = {"ShopTabWeapons", "ShopTabSupport", "ShopTabSouls"};

    // Height of the shop panel, tabs included; the list leaves the bottom strip of the panel
    // free for the banner.
    static constexpr float PANEL_HEIGHT = 700.0f;
    static constexpr float BANNER_STRIP = 100.0f;

    // The shop panel at the bottom of `canvas`, the game's interface canvas. The shop is
    // empty until ItemShop::Initialize.
    static ItemShop& Build(platform::GameObject& canvas);
    // Registers the two item windows.
    static void Register(WindowPrefabs& prefabs);

    // A shop row: icon with rank badge, level and description, buy button with the currency
    // and price; the whole row opens the item's window.
    static platform::GameObject& ShopRow(platform::Scene& scene, platform::GameObject* parent);
    // The small round button of one item ability in a row.
    static platform::GameObject& ShopAbilityButton(platform::Scene& scene,
                                                   platform::GameObject* parent);
    // "WindowItem": the full item window with its list of ability panels.
    static platform::GameObject& ItemWindow(platform::Scene& scene, platform::GameObject* parent);
    // "WindowItemShort": the item's large picture alone.
    static platform::GameObject& ItemWindowShort(platform::Scene& scene,
                                                 platform::GameObject* parent);
    // One item ability in the full item window: icon, description and buy button.
    static platform::GameObject& ItemAbilityPanel(platform::Scene& scene,
                                                  platform::GameObject* parent);
};

} // namespace tapquest
