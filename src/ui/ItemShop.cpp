/*
 * Builds the rows of the shown tab and keeps them in step with purchases. A tab change stores the
 * state, destroys the old rows, creates one row per item and then locks or unlocks the multiplier
 * button. A coin purchase comes back through OnItemBought, which compares the weapons listed at
 * the last build with those unlocked now and usually only appends. The row objects and their
 * panels are held in two parallel lists that are filled and cleared together.
 */
#include "ui/ItemShop.h"

#include "economy/PlayerItem.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/TweenService.h"
#include "player/PlayerData.h"
#include "ui/ButtonShopMultiplier.h"
#include "ui/PanelShopItem.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace tapquest {

void ItemShop::Start() {
    platform::Log::Write("Init Item Shop");
    GetButtonShopMultiplier();
}

ButtonShopMultiplier* ItemShop::GetButtonShopMultiplier() {
    if (!buttonShopMultiplier_) {
        buttonShopMultiplier_ = GetScene().FindObjectOfType<ButtonShopMultiplier>(true);
    }
    return buttonShopMultiplier_.Get();
}

void ItemShop::Initialize() {
    SetShopState(STATE_WEAPONS);
}

void ItemShop::SetShopState(int state) {
    currentShopState_ = state;
    switch (state) {
    case STATE_WEAPONS:
        InitWeaponShop();
        break;
    case STATE_SUPPORT:
        InitSupportShop();
        break;
    case STATE_SOULS:
        InitReincarnationShop();
        break;
    default:
        break;
    }
}

void ItemShop::InitWeaponShop() {
    // Set here too because OnItemBought calls this without going through SetShopState.
    currentShopState_ = STATE_WEAPONS;
    // Kept as a member so that OnItemBought can tell which weapons already have a row.
    currentWeaponItems_ = GetUnlockedWeapons();
    InitShopItems(currentWeaponItems_);
    if (ButtonShopMultiplier* multiplier = GetButtonShopMultiplier()) {
        multiplier->SetUnlocked();
    }
}

void ItemShop::InitSupportShop() {
    currentShopState_ = STATE_SUPPORT;
    InitShopItems(PlayerData::Get().GetSupportItems());
    // Crystal items are bought one level at a time.
    if (ButtonShopMultiplier* multiplier = GetButtonShopMultiplier()) {
        multiplier->SetLocked();
    }
}

void ItemShop::InitReincarnationShop() {
    currentShopState_ = STATE_SOULS;
    InitShopItems(PlayerData::Get().GetReincarnationItems());
    if (ButtonShopMultiplier* multiplier = GetButtonShopMultiplier()) {
        multiplier->SetUnlocked();
    }
}

std::vector<PlayerItem*> ItemShop::GetUnlockedWeapons() const {
    const std::vector<PlayerItem*>& weapons = PlayerData::Get().GetWeaponItems();
    std::vector<PlayerItem*> unlocked;
    if (weapons.empty()) {
        return unlocked;
    }
    unlocked.push_back(weapons[0]);
    // Below this level only the first weapon is listed, whatever levels the later ones have.
    if (weapons[0]->GetLevel() < SECOND_WEAPON_UNLOCK_LEVEL) {
        return unlocked;
    }
    if (weapons.size() > 1) {
        unlocked.push_back(weapons[1]);
    }
    // Every later item is tested on its own, so a gap does not hide the items after it.
    for (std::size_t i = 2; i < weapons.size(); ++i) {
        // With levels 5, 0, 1, 0 the third weapon is left out, because the second has no level,
        // but the fourth is listed, because the third has one.
        if (weapons[i - 1]->GetLevel() >= 1) {
            unlocked.push_back(weapons[i]);
        }
    }
    return unlocked;
}

std::vector<PanelShopItem*> ItemShop::GetCurrentPanelShopItems() const {
    std::vector<PanelShopItem*> rows;
    for (const platform::Ref<PanelShopItem>& row : currentPanelShopItems_) {
        if (row) {
            rows.push_back(row.Get());
        }
    }
    return rows;
}

void ItemShop::CleanShopItems() {
    // A failure to end the tweens is logged and the rows are still removed; otherwise the new rows
    // would be added to the old ones.
    try {
        GetScene().Tweens().CompleteAll();
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Kill all error ") + error.what());
    }
    for (const platform::Ref<platform::GameObject>& row : currentShopItems_) {
        if (row) {
            GetScene().Destroy(*row);
        }
    }
    currentShopItems_.clear();
    currentPanelShopItems_.clear();
}

void ItemShop::InitShopItems(const std::vector<PlayerItem*>& items) {
    CleanShopItems();
    AppendShopItems(items, 0);
}

// The index runs over the whole list, not just the new part, so appended rows take the positions
// that a full build would give them.
void ItemShop::AppendShopItems(const std::vector<PlayerItem*>& items, std::size_t from) {
    if (!panelShopItem_) {
        throw std::logic_error("ItemShop has no row template");
    }
    for (std::size_t i = from; i < items.size(); ++i) {
        platform::GameObject& row = GetScene().Instantiate(panelShopItem_, &GetGameObject());
        auto* panel = row.GetComponent<PanelShopItem>();
        platform::RectTransform* rect = row.GetRectTransform();
        if (panel == nullptr || rect == nullptr) {
            // The new row is not in the lists yet, so CleanShopItems could not remove it later; it
            // is destroyed before the throw.
            GetScene().Destroy(row);
            throw std::logic_error("ItemShop's row template has no PanelShopItem");
        }
        const float height = rect->Size().y;
        // The row height is known only once a row exists, so the content is sized at the first new
        // row, for all items. When there is nothing to add, its height stays as it was.
        if (i == from && contentLayout_ && contentLayout_->GetRectTransform() != nullptr) {
            contentLayout_->GetRectTransform()->sizeDelta.y =
                height * static_cast<float>(items.size());
        }
        // Rows hang from the top of the content, which rests at the top of the visible
        // area: the first row's top edge meets it and each next row overlaps the one above.
        rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
        // For a row height of 100 the first row lies at -50 and the second at -148, which is 98
        // apart, so neighbours overlap by 2.
        rect->anchoredPosition = {ROW_X,
                                  -(static_cast<float>(i) * (1.0f - ROW_OVERLAP) + 0.5f) * height};
        panel->Initialize(*items[i]);
        panel->SetItemShop(*this);
        currentShopItems_.emplace_back(row);
        currentPanelShopItems_.emplace_back(panel);
    }
}

void ItemShop::OnItemBought(const PlayerItem& item) {
    if (item.GetCurrency() != PlayerItem::CURRENCY_COINS) {
        return;
    }
    std::vector<PlayerItem*> unlocked = GetUnlockedWeapons();
    // Without a growth in the number of unlocked weapons the rows stay as they are. This test also
    // guarantees that unlocked is the longer list, which the std::equal below needs because it is
    // given no end for the second range.
    if (currentWeaponItems_.size() >= unlocked.size()) {
        return;
    }
    const bool listedFirst =
        currentShopState_ == STATE_WEAPONS &&
        currentPanelShopItems_.size() == currentWeaponItems_.size() &&
        std::equal(currentWeaponItems_.begin(), currentWeaponItems_.end(), unlocked.begin());
    if (!listedFirst) {
        InitWeaponShop();
        return;
    }
    // The old count must be taken before the list is replaced: it is the index of the first weapon
    // without a row.
    const std::size_t listed = currentWeaponItems_.size();
    currentWeaponItems_ = std::move(unlocked);
    AppendShopItems(currentWeaponItems_, listed);
}

} // namespace tapquest
