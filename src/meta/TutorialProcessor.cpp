/*
 * Runs the scene's one-time tutorials from a frame countdown: when it runs out, a pass tries each
 * check in a fixed order. A check tests its condition, finds the object to highlight, marks the
 * tutorial in PlayerData and opens an overlay through Show. Show records that overlay, which is
 * how Update knows to hold the countdown until it is gone. The listeners set on an overlay run in
 * later frames, so they reach scene objects through Refs that they test before use.
 */
#include "meta/TutorialProcessor.h"

#include "battle/EnemyScript.h"
#include "battle/GoldCoinScript.h"
#include "core/Tools.h"
#include "economy/PlayerItem.h"
#include "meta/TutorialOverlayScript.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PointerEventData.h"
#include "platform/Scene.h"
#include "player/PlayerData.h"
#include "ui/ItemShop.h"
#include "ui/PanelShopItem.h"
#include "ui/WindowGui.h"

#include <vector>

namespace tapquest {

namespace {

void Mark(int tutorial) {
    PlayerData::Get().SetPlayerTutorialCompleted(tutorial);
}

// The price is that of the item's current level, and an exact balance is enough: with a cost of
// 50, 50 coins pass and 49 do not.
bool HasCoinsFor(const PlayerItem& item) {
    return PlayerData::Get().GetCurrency(PlayerItem::CURRENCY_COINS) >=
           item.CalculateCost(item.GetLevel());
}

} // namespace

void TutorialProcessor::Update() {
    // No pass could start anything while a tutorial is shown; holding the count keeps the next
    // tutorial a full interval after this one closes.
    if (GetShownTutorial()) {
        delay_ = DELAY;
        return;
    }
    // Counting from 30, the first 29 frames leave 29 down to 1 and return; the 30th reaches 0 and
    // runs the pass.
    if (--delay_ > 0) {
        return;
    }
    delay_ = DELAY;
    CheckAttackTutorial();
    CheckCoinsTutorial();
    CheckBuyAttackItemTutorial();
    CheckBuyAutoAttackItemTutorial();
    CheckWindowAbilitiesTutorial();
    CheckPlayerDamageTutorial();
    CheckGoldenPigTutorial();
}

std::optional<int> TutorialProcessor::GetShownTutorial() const {
    // An overlay that is being destroyed already counts as closed, even though its Ref may still
    // resolve.
    if (!overlay_ || overlay_->GetGameObject().IsDestroying()) {
        return std::nullopt;
    }
    // shownTutorial_ keeps its last number after the overlay has gone, so it means something only
    // behind the test above.
    return shownTutorial_;
}

bool TutorialProcessor::CanStart(int tutorial) {
    return WindowGui::Get().IsEmpty() && !PlayerData::Get().CheckPlayerTutorial(tutorial);
}

TutorialOverlayScript& TutorialProcessor::Show(int tutorial, const std::string& key,
                                               platform::GameObject* target) {
    // The click handler is left empty here because the callers' handlers capture the overlay,
    // which exists only once this call returns. Each caller sets its own afterwards.
    TutorialOverlayScript& overlay = WindowGui::Get().OpenOverlay<TutorialOverlayScript>(
        Tools::GetString(key), target, TutorialOverlayScript::OnClickDelegate());
    // GetShownTutorial reads just these two fields; without them the countdown would go on under
    // an open overlay.
    overlay_ = overlay;
    shownTutorial_ = tutorial;
    return overlay;
}

// Does not mark the tutorial itself, unlike ShowOnBuyButton: both callers do so before they call
// it.
void TutorialProcessor::ShowOnEnemy(int tutorial, const std::string& key, EnemyScript& enemy) {
    TutorialOverlayScript& overlay = Show(tutorial, key, &enemy.GetGameObject());
    overlay.SetTextPanelPosition(PANEL_X, PANEL_Y);
    const platform::Ref<TutorialOverlayScript> shown(overlay);
    const platform::Ref<EnemyScript> target(enemy);
    overlay.SetOnClickListener([shown, target] {
        if (target) {
            target->DamageByPlayer(false);
        }
        // Tested after the hit, so the tap that kills the enemy also ends the tutorial. An enemy
        // that no longer exists counts as dead.
        if (shown && (!target || target->GetHealth() <= 0.0)) {
            shown->FinishTutorial();
        }
    });
    // Covers an enemy that dies or disappears without a tap on the overlay, which would otherwise
    // stay up until the next tap.
    overlay.SetOnUpdateListener([shown, target] {
        if (shown && (!target || target->GetHealth() <= 0.0)) {
            shown->FinishTutorial();
        }
    });
}

void TutorialProcessor::CheckAttackTutorial() {
    const bool empty = WindowGui::Get().IsEmpty();
    if (!empty || PlayerData::Get().CheckPlayerTutorial(TUTORIAL_ATTACK)) {
        return;
    }
    platform::Log::Write(std::string("CREATE TUTORIAL ") + (empty ? "True" : "False"));
    // Marked before the search, so a scene without an enemy uses the tutorial up: the error is
    // logged once and not on every pass.
    Mark(TUTORIAL_ATTACK);
    EnemyScript* enemy = GetScene().FindObjectOfType<EnemyScript>();
    if (enemy == nullptr) {
        platform::Log::Error("EnemyScript object not found.");
        return;
    }
    ShowOnEnemy(TUTORIAL_ATTACK, "TutorialAttack", *enemy);
}

void TutorialProcessor::CheckCoinsTutorial() {
    if (!CanStart(TUTORIAL_COINS)) {
        return;
    }
    // A coin already paid only fades away: it is no longer there to collect.
    // The search walks the whole scene; its result stands until the tree changes.
    const platform::Scene& scene = GetScene();
    // coinsVersion_ starts empty, and an empty optional differs from every number, so the first
    // pass that gets here always searches.
    if (coinsVersion_ != scene.StructureVersion()) {
        coins_.clear();
        for (GoldCoinScript* dropped : scene.FindObjectsOfType<GoldCoinScript>()) {
            coins_.emplace_back(dropped);
        }
        coinsVersion_ = scene.StructureVersion();
    }
    GoldCoinScript* coin = nullptr;
    // Tested on each pass and not when the list is filled, since a coin found earlier may have
    // been collected or destroyed in the meantime. The first one still open to collection is
    // taken.
    for (const platform::Ref<GoldCoinScript>& dropped : coins_) {
        if (dropped && !dropped->IsCollected()) {
            coin = dropped.Get();
            break;
        }
    }
    if (coin == nullptr) {
        return;
    }
    // Marked only once there is a coin to show; until then the check simply repeats on later
    // passes.
    Mark(TUTORIAL_COINS);
    TutorialOverlayScript& overlay = Show(TUTORIAL_COINS, "TutorialCoins", &coin->GetGameObject());
    overlay.SetOnClickListener([shown = platform::Ref<TutorialOverlayScript>(overlay),
                                target = platform::Ref<GoldCoinScript>(coin)] {
        if (target) {
            target->Collect();
        }
        // The overlay closes even when the coin has gone, so a vanished target cannot keep it on
        // screen.
        if (shown) {
            shown->FinishTutorial();
        }
    });
}

PanelShopItem* TutorialProcessor::WeaponRow(int tutorial, std::size_t index, int type,
                                            const char* error) {
    // A null result has two meanings. Without a shop nothing is marked, so the tutorial is tried
    // again on a later pass; with a shop but the wrong row it is marked and given up.
    auto* shop = GetScene().FindObjectOfType<ItemShop>();
    if (shop == nullptr) {
        return nullptr;
    }
    // The rows read next are those of the shop's current list, so the weapons have to be set up
    // first.
    shop->InitWeaponShop();
    const std::vector<PanelShopItem*> rows = shop->GetCurrentPanelShopItems();
    // An index past the end becomes null and joins the mismatch case below: index 1 in a list of
    // one row ends in the warning.
    PanelShopItem* row = index < rows.size() ? rows[index] : nullptr;
    if (row == nullptr || row->GetPlayerItem() == nullptr ||
        row->GetPlayerItem()->GetItemType() != type) {
        platform::Log::Warn(error);
        // Marking stops the warning from coming back on each pass. For the auto attack tutorial it
        // also meets the condition of the abilities check, which comes next in the same pass.
        Mark(tutorial);
        return nullptr;
    }
    return row;
}

void TutorialProcessor::ShowOnBuyButton(int tutorial, const std::string& key, PanelShopItem& row) {
    Mark(tutorial);
    TutorialOverlayScript& overlay = Show(tutorial, key, row.buttonBuy_.Get());
    // The handler copies the button's Ref and not the row reference, because the row may be gone
    // by the time of the tap. A missing button or Button component skips the press, and the
    // overlay still closes.
    overlay.SetOnClickListener(
        [shown = platform::Ref<TutorialOverlayScript>(overlay), button = row.buttonBuy_] {
            // The button's own click action runs, as if the player had pressed it.
            if (auto* buy = button ? button->GetComponent<platform::Button>() : nullptr) {
                buy->OnPointerClick(platform::PointerEventData{});
            }
            if (shown) {
                shown->FinishTutorial();
            }
        });
}

void TutorialProcessor::CheckBuyAttackItemTutorial() {
    const std::vector<PlayerItem*>& weapons = PlayerData::Get().GetWeaponItems();
    // The empty test has to come first: HasCoinsFor reads the first weapon, and the short circuit
    // keeps that from happening on an empty list.
    if (weapons.empty() || !CanStart(TUTORIAL_UPGRADE_CLICK_ATTACK) || !HasCoinsFor(*weapons[0])) {
        return;
    }
    if (PanelShopItem* row = WeaponRow(TUTORIAL_UPGRADE_CLICK_ATTACK, 0, PlayerItem::TYPE_ATTACK,
                                       "Tutorial attack item error, item not found")) {
        ShowOnBuyButton(TUTORIAL_UPGRADE_CLICK_ATTACK, "TutorialBuyAttackItem", *row);
    }
}

void TutorialProcessor::CheckBuyAutoAttackItemTutorial() {
    const std::vector<PlayerItem*>& weapons = PlayerData::Get().GetWeaponItems();
    if (weapons.size() < 2 || !CanStart(TUTORIAL_UPGRADE_AUTO_ATTACK) ||
        !HasCoinsFor(*weapons[1])) {
        return;
    }
    // Having the coins is not enough, as the second weapon must also be unlocked. Returning here
    // leaves the tutorial unmarked, whereas WeaponRow would mark it for good if the row were not
    // listed yet.
    const auto* shop = GetScene().FindObjectOfType<ItemShop>();
    if (shop == nullptr || shop->GetUnlockedWeapons().size() < 2) {
        return;
    }
    if (PanelShopItem* row =
            WeaponRow(TUTORIAL_UPGRADE_AUTO_ATTACK, 1, PlayerItem::TYPE_AUTO_ATTACK,
                      "Tutorial auto attack item error, item not found")) {
        ShowOnBuyButton(TUTORIAL_UPGRADE_AUTO_ATTACK, "TutorialBuyAutoAttackItem", *row);
    }
}

void TutorialProcessor::CheckWindowAbilitiesTutorial() {
    PlayerData& player = PlayerData::Get();
    // Waits for the auto attack tutorial's flag, which is set when that tutorial is shown and also
    // when WeaponRow gives it up.
    if (!player.CheckPlayerTutorial(TUTORIAL_UPGRADE_AUTO_ATTACK) ||
        !CanStart(TUTORIAL_WINDOW_ITEM_ABILITIES)) {
        return;
    }
    Mark(TUTORIAL_WINDOW_ITEM_ABILITIES);
    auto* shop = GetScene().FindObjectOfType<ItemShop>();
    if (shop == nullptr) {
        return;
    }
    shop->InitWeaponShop();
    const std::vector<PanelShopItem*> rows = shop->GetCurrentPanelShopItems();
    if (rows.empty() || rows[0]->GetPlayerItem() == nullptr) {
        return;
    }
    PlayerItem* item = rows[0]->GetPlayerItem();
    TutorialOverlayScript& overlay =
        Show(TUTORIAL_WINDOW_ITEM_ABILITIES, "TutorialWindowAbilities", rows[0]->GetIcon());
    // The item is captured in place of its row, so opening its window does not depend on the row
    // still being there.
    overlay.SetOnClickListener([shown = platform::Ref<TutorialOverlayScript>(overlay), item] {
        if (shown) {
            shown->FinishTutorial();
        }
        WindowGui::Get().CreateWindowItem(*item);
    });
}

void TutorialProcessor::CheckPlayerDamageTutorial() {
    // Comes only after the click attack upgrade tutorial has been marked, whether it was shown or
    // given up.
    if (!PlayerData::Get().CheckPlayerTutorial(TUTORIAL_UPGRADE_CLICK_ATTACK) ||
        !CanStart(TUTORIAL_PLAYER_DAMAGE)) {
        return;
    }
    Mark(TUTORIAL_PLAYER_DAMAGE);
    platform::GameObject* bar = GetScene().Find(PLAYER_ATTACK_BAR);
    if (bar == nullptr) {
        platform::Log::Error("PlayerAttackBar object not found.");
        return;
    }
    TutorialOverlayScript& overlay = Show(TUTORIAL_PLAYER_DAMAGE, "TutorialPlayerDamage", bar);
    overlay.SetTextPanelPosition(PANEL_X, PANEL_Y);
    overlay.SetCanTapAnywhereToSkip(true);
    // The tap acts on nothing in the scene here; it only finishes the overlay.
    overlay.SetOnClickListener([shown = platform::Ref<TutorialOverlayScript>(overlay)] {
        if (shown) {
            shown->FinishTutorial();
        }
    });
}

void TutorialProcessor::CheckGoldenPigTutorial() {
    PlayerData& player = PlayerData::Get();
    // At least one destroyed enemy is required, so a player whose count is still 0 keeps this
    // tutorial for later.
    if (!CanStart(TUTORIAL_GOLDEN_PIG) || player.GetPlayerStat("stat_destroyed_enemies") <= 0.0) {
        return;
    }
    EnemyScript* enemy = GetScene().FindObjectOfType<EnemyScript>();
    // Only the one enemy the search returns is looked at. An ordinary enemy leaves the tutorial
    // unmarked, so it waits for a golden one.
    if (enemy == nullptr || !enemy->IsGolden()) {
        return;
    }
    Mark(TUTORIAL_GOLDEN_PIG);
    ShowOnEnemy(TUTORIAL_GOLDEN_PIG, "TutorialGoldenPig", *enemy);
}

} // namespace tapquest
