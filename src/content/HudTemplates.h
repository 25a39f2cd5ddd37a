#pragma once

#include "platform/GameObject.h"

namespace platform {
class Text;
}

namespace tapquest {

class BackgroundScript;
class PanelFillScript;
class PanelLevelScript;
class SaveWarningScript;
class TexturesScript;

// The head-up display of the game screen, built under the game canvas (a root interface
// object with a Canvas) on the 1080×1920 interface reference, with the object names the game
// looks up, and the level background in the world.
class HudTemplates {
public:
    // Every HUD piece below, under `canvas`.
    static void Build(platform::GameObject& canvas);

    // "EnemyHealthBar": the enemy's health bar with its label.
    static PanelFillScript& BuildEnemyHealthBar(platform::GameObject& canvas);
    // The level panel: the "Level" caption, the level number "TextLevelNum", the wave counter,
    // the back and forward buttons and the pulsing marker.
    static PanelLevelScript& BuildLevelPanel(platform::GameObject& canvas);
    // The currency bars "PlayerCoinsBar", "PlayerCrystalsBar", "PlayerSoulsBar" and the
    // damage bars "PlayerAttackBar", "PlayerAutoAttackBar", each a label with its icon.
    static void BuildPlayerBars(platform::GameObject& canvas);
    // "LabelBossTimer": the boss countdown, empty on ordinary levels.
    static platform::Text& BuildBossTimer(platform::GameObject& canvas);
    // The button that opens the settings window.
    static platform::GameObject& BuildSettingsButton(platform::GameObject& canvas);
    // "ButtonReincarnation": the button that opens the reincarnation window, at the top of the
    // right edge of the battle.
    static platform::GameObject& BuildReincarnationButton(platform::GameObject& canvas);

    // "SaveWarning": the small banner between the enemy and the shop that says the game cannot
    // save, and why, while the store's commits fail; hidden otherwise, and never in the way of
    // a tap.
    static SaveWarningScript& BuildSaveWarning(platform::GameObject& canvas);

    // Adds the scene's one TexturesScript to `holder`, filled from the texture atlas.
    static TexturesScript& AddTextures(platform::GameObject& holder);
    // The two background layers as world objects of `scene`, with the BackgroundScript that
    // fits them to the main camera's view.
    static BackgroundScript& BuildBackground(platform::Scene& scene);
};

} // namespace tapquest
