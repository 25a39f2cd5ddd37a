#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}

namespace tapquest {

class EnemyScript;
class GoldCoinScript;
class PanelShopItem;
class TutorialOverlayScript;

// The one-time tutorials of the game scene: every 30 frames it checks, in a fixed order,
// whether a tutorial's moment has come (the enemy to tap, a coin to collect, an item the player
// can afford, ...) and, while no window or other tutorial is on screen, shows it as a tutorial
// overlay. A tutorial is marked completed as it is shown, so it never comes back, however it
// ends.
class TutorialProcessor : public platform::Component {
public:
    static constexpr int TUTORIAL_ATTACK = 0;
    static constexpr int TUTORIAL_COINS = 1;
    // Kept for its flag; no rule starts it.
    static constexpr int TUTORIAL_DAMAGE = 2;
    static constexpr int TUTORIAL_UPGRADE_CLICK_ATTACK = 3;
    static constexpr int TUTORIAL_UPGRADE_AUTO_ATTACK = 4;
    static constexpr int TUTORIAL_PLAYER_DAMAGE = 5;
    static constexpr int TUTORIAL_GOLDEN_PIG = 6;
    static constexpr int TUTORIAL_WINDOW_ITEM_ABILITIES = 7;
    static constexpr int COUNT_OF_TUTORIALS = 10;
    // Frames between two check passes.
    static constexpr int DELAY = 30;
    // Where the tutorials that name a place put their text: centred, three quarters down.
    static constexpr float PANEL_X = 0.5f;
    static constexpr float PANEL_Y = 0.75f;
    // The object the player damage tutorial highlights.
    static constexpr const char* PLAYER_ATTACK_BAR = "PlayerAttackBar";

    // Counts down the frames to the next pass and runs it; the count starts again while a
    // tutorial is on screen.
    void Update() override;

    // One check per tutorial, in the order a pass runs them; each starts its tutorial when its
    // condition holds and nothing is on screen.
    void CheckAttackTutorial();
    void CheckCoinsTutorial();
    void CheckBuyAttackItemTutorial();
    void CheckBuyAutoAttackItemTutorial();
    void CheckWindowAbilitiesTutorial();
    void CheckPlayerDamageTutorial();
    void CheckGoldenPigTutorial();

    // The tutorial whose overlay is on screen now, if any.
    std::optional<int> GetShownTutorial() const;

private:
    // Nothing is on screen and the tutorial has not been shown yet.
    static bool CanStart(int tutorial);
    // Shows the overlay of `tutorial` on `target` with the text of `key`.
    TutorialOverlayScript& Show(int tutorial, const std::string& key, platform::GameObject* target);
    // Shows `tutorial` on an enemy: a tap on it hits it, and the tutorial ends with the enemy.
    void ShowOnEnemy(int tutorial, const std::string& key, EnemyScript& enemy);
    // The shop's weapons tab's row `index` when it lists an item of `type`; otherwise logs
    // `error`, marks `tutorial` and gives null.
    PanelShopItem* WeaponRow(int tutorial, std::size_t index, int type, const char* error);
    // Shows `tutorial` on a shop row's buy button: a tap on it presses the button.
    void ShowOnBuyButton(int tutorial, const std::string& key, PanelShopItem& row);

    int delay_ = DELAY;
    int shownTutorial_ = -1;
    platform::Ref<TutorialOverlayScript> overlay_;
    // The coins the last search found, and the scene's tree version it was made at.
    std::vector<platform::Ref<GoldCoinScript>> coins_;
    std::optional<std::uint64_t> coinsVersion_;
};

} // namespace tapquest
