#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ObjectTemplate.h"

#include <memory>
#include <vector>

namespace platform {
class GameObject;
}

namespace tapquest {

class ButtonShopMultiplier;
class PanelShopItem;
class PlayerItem;

// The item shop below the enemy: a scrolling list of rows, one per item of the tab shown, where
// the player levels items up. Three tabs: coin items (unlocked one after another as the player
// buys), crystal items and soul items. The component sits on the list's content, whose height
// it fits to the rows; every build starts again from no rows at all.
class ItemShop : public platform::Component {
public:
    static constexpr int STATE_WEAPONS = 0;
    static constexpr int STATE_SUPPORT = 1;
    static constexpr int STATE_SOULS = 2;

    // The second coin item is listed once the first reaches this level.
    static constexpr int SECOND_WEAPON_UNLOCK_LEVEL = 5;
    // Rows overlap their neighbours by this share of their height.
    static constexpr float ROW_OVERLAP = 0.02f;
    // Rows sit this many units left of the content's middle.
    static constexpr float ROW_X = -6.0f;

    // Logs "Init Item Shop" and finds the multiplier button.
    void Start() override;

    // Shows the weapons tab; the game controller calls it at start-up and after a load.
    void Initialize();
    // Shows the tab `state` (an unknown value is only stored).
    void SetShopState(int state);
    int GetShopState() const { return currentShopState_; }

    void InitWeaponShop();
    void InitSupportShop();
    void InitReincarnationShop();

    // The coin items the weapons tab lists: the first always; from its level 5 on the second;
    // each later one once the one before it has a level.
    std::vector<PlayerItem*> GetUnlockedWeapons() const;
    // The rows shown now, in display order.
    std::vector<PanelShopItem*> GetCurrentPanelShopItems() const;

    // Ends every running tween, then removes every row.
    void CleanShopItems();
    // Replaces the rows with one per item, in order, stacked from the top of the list.
    void InitShopItems(const std::vector<PlayerItem*>& items);
    // A row reports each purchase. A coin item that unlocks the next one adds its row below the
    // others; only when the unlocked items no longer begin with the listed ones (levels that
    // went down, as an import can make them) is the tab built anew.
    void OnItemBought(const PlayerItem& item);
    // The scene's multiplier button, found on first need; the rows read it through the shop
    // rather than each searching the scene for it.
    ButtonShopMultiplier* GetButtonShopMultiplier();

    // Scene data, set by the shop template.
    std::shared_ptr<const platform::ObjectTemplate> panelShopItem_;
    platform::Ref<platform::GameObject> contentLayout_;

    int currentShopState_ = STATE_WEAPONS;

private:
    // Lists rows for items[from] onwards below the rows already listed, and sizes the content
    // for all of `items`.
    void AppendShopItems(const std::vector<PlayerItem*>& items, std::size_t from);

    platform::Ref<ButtonShopMultiplier> buttonShopMultiplier_;
    std::vector<platform::Ref<platform::GameObject>> currentShopItems_;
    std::vector<platform::Ref<PanelShopItem>> currentPanelShopItems_;
    std::vector<PlayerItem*> currentWeaponItems_;
};

} // namespace tapquest
