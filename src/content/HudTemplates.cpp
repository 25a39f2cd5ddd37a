/*
 * Builds the battle screen's head-up display, the level background and the holder of shared
 * sprites. Build calls the display's parts one by one on the game canvas; BuildBackground and
 * AddTextures work on world objects and are called separately. The parts follow one pattern:
 * create the objects, add a script and give it references to the pieces it updates. Rows are
 * placed by the constants below, which are tuned to each other, so moving one can make neighbours
 * overlap. Some object names are looked up by other code and must be kept.
 */
#include "content/HudTemplates.h"

#include "content/InterfaceBuilder.h"
#include "core/GameAtlas.h"
#include "core/TexturesScript.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "ui/BackgroundScript.h"
#include "ui/ButtonReincarnationScript.h"
#include "ui/ButtonSettingsScript.h"
#include "ui/PanelFillScript.h"
#include "ui/PanelLevelScript.h"
#include "ui/SaveWarningScript.h"

#include <string_view>

namespace tapquest {

namespace {

using B = InterfaceBuilder;
using platform::GameObject;
using platform::Vector2;

// Rows of the display, as distances of their centres from the top of the screen.
constexpr float TOP_BAR_Y = -75.0f;
constexpr float LEVEL_PANEL_Y = -250.0f;
constexpr float DAMAGE_BARS_Y = -430.0f;
constexpr float HEALTH_BAR_Y = -530.0f;
// The 70-unit label spans 570 to 640 from the top, just under the health bar, which ends at 566.
constexpr float BOSS_TIMER_Y = -605.0f;
// The reincarnation button sits on the right edge between the damage bars and the side buttons
// of the crystal shop and the videos.
constexpr float REINCARNATION_BUTTON_SIZE = 110.0f;
// The button spans 495 to 605 from the top, which keeps it clear of the damage plates ending at
// 478 and the first side button starting at 628.
constexpr float REINCARNATION_BUTTON_Y = -550.0f;
constexpr platform::Color TIMER_RED{1.0f, 0.42f, 0.32f, 1.0f};
// The save warning fills the gap between the level panel and the damage bars: below the enemy
// the coins land, and above it the boss timer shows.
constexpr float SAVE_WARNING_Y = -356.0f;
// Centred at 356, the warning spans 335 to 377. The level panel ends at exactly 335 and the damage
// plates start at 382, so there is no room for a taller banner.
constexpr platform::Vector2 SAVE_WARNING_SIZE{720.0f, 42.0f};
constexpr platform::Color WARNING_RED{0.55f, 0.08f, 0.08f, 0.88f};
// The covering back layer is dimmed so that only the fitted picture reads as the scene.
constexpr platform::Color OUTER_TINT{0.35f, 0.35f, 0.45f, 1.0f};

// A plate with an icon at its left end and the label `name` across the rest.
platform::Text& IconPlate(GameObject& parent, std::string_view name, std::string_view icon,
                          float width, Vector2 position) {
    // The plate gets the name with "Plate" added, and the label inside gets the bare name. The
    // crystal shop finds "PlayerCrystalsBarPlate" this way and puts its button on it.
    GameObject& plate =
        B::Element(parent, std::string(name) + "Plate", B::CENTER, {width, 96.0f}, position);
    B::AddImage(plate, "CurrencyPlate");
    // The icon is centred 40 units from the left end and is 100 wide, so it sticks out of the
    // plate by 10 on that side.
    GameObject& picture = B::Element(plate, "Icon", {0.0f, 0.5f}, {100.0f, 100.0f}, {40.0f, 0.0f});
    B::AddImage(picture, icon);
    // The label leaves 130 units for the icon and the margins. On a 300-unit plate it spans 110 to
    // 280, while the icon ends at 90.
    return B::Label(plate, std::string(name), B::CENTER, {width - 130.0f, 70.0f}, {45.0f, 0.0f},
                    48.0f, B::CREAM, true);
}

// A button with an arrow sprite that calls `click` of the level panel.
void LevelButton(GameObject& panel, const char* name, std::string_view sprite, float x,
                 PanelLevelScript& level, void (PanelLevelScript::*click)()) {
    GameObject& button = B::Element(panel, name, B::CENTER, {120.0f, 120.0f}, {x, 0.0f});
    // The listener checks its Ref before calling the member function, so a click after the panel's
    // script is destroyed has no effect.
    B::AddButton(button, sprite)
        .AddListener([script = platform::Ref<PanelLevelScript>(level), click] {
            if (script) {
                (script.Get()->*click)();
            }
        });
}

} // namespace

// The parts do not read one another, but all of them hang under `canvas`, and the crystal shop's
// buttons may be built only after this has run.
void HudTemplates::Build(GameObject& canvas) {
    BuildPlayerBars(canvas);
    BuildSettingsButton(canvas);
    BuildReincarnationButton(canvas);
    BuildLevelPanel(canvas);
    BuildEnemyHealthBar(canvas);
    BuildBossTimer(canvas);
    BuildSaveWarning(canvas);
}

PanelFillScript& HudTemplates::BuildEnemyHealthBar(GameObject& canvas) {
    GameObject& bar =
        B::Element(canvas, "EnemyHealthBar", B::TOP, {720.0f, 72.0f}, {0.0f, HEALTH_BAR_Y});
    auto& fill = bar.AddComponent<PanelFillScript>();
    GameObject& background = B::Stretched(bar, "Background");
    B::AddImage(background, "ProgressBarBackground");
    // The fill is smaller than the background, by 14 units at each end and 12 above and below, so
    // the background shows as a rim.
    GameObject& shown = B::Element(bar, "Fill", B::CENTER, {692.0f, 48.0f});
    // Horizontal filling lets the bar show part of its width without squeezing the picture.
    B::AddImage(shown, "ProgressBarFill").fillMethod = platform::Image::FillMethod::Horizontal;
    GameObject& text = B::Element(bar, "Text", B::CENTER, {660.0f, 56.0f});
    B::AddLabel(text, 40.0f, platform::Color::White(), true);
    fill.background_ = background;
    fill.fill_ = shown;
    fill.text_ = text;
    return fill;
}

PanelLevelScript& HudTemplates::BuildLevelPanel(GameObject& canvas) {
    GameObject& panel =
        B::Element(canvas, "PanelLevel", B::TOP, {480.0f, 170.0f}, {0.0f, LEVEL_PANEL_Y});
    B::AddImage(panel, "LevelPanel");
    auto& level = panel.AddComponent<PanelLevelScript>();
    platform::Text& caption =
        B::Label(panel, "LabelLevel", B::CENTER, {200.0f, 70.0f}, {-105.0f, 30.0f}, 44.0f);
    // The caption is aligned right and ends at -5, the number is aligned left and starts at 5. The
    // pair therefore meets near the middle of the panel, however long either text is.
    caption.alignment = platform::Text::Alignment::Right;
    B::Label(panel, "TextLevelNum", B::CENTER, {200.0f, 80.0f}, {105.0f, 30.0f}, 64.0f, B::GOLD,
             true)
        .alignment = platform::Text::Alignment::Left;
    level.labelLevel_ = caption;
    level.labelWave_ =
        B::Label(panel, "LabelWave", B::CENTER, {300.0f, 60.0f}, {0.0f, -40.0f}, 42.0f);

    // The panel reaches 240 units to each side and the arrows span 260 to 380, so they stand
    // outside it although they are its children.
    LevelButton(panel, "ButtonLevelBack", "ArrowBack", -320.0f, level,
                &PanelLevelScript::OnButtonBackClicked);
    LevelButton(panel, "ButtonLevelForward", "ArrowForward", 320.0f, level,
                &PanelLevelScript::OnButtonForwardClicked);
    // Beside the forward button: there is a level ahead to step to.
    GameObject& marker =
        B::Element(panel, "IndicatorLastLevel", B::CENTER, {96.0f, 96.0f}, {430.0f, 0.0f});
    // The marker spans 382 to 478, right after the forward arrow, which ends at 380.
    B::AddImage(marker, "MarkerPulse");
    level.indicatorLastLevel_ = marker;
    return level;
}

void HudTemplates::BuildPlayerBars(GameObject& canvas) {
    GameObject& top = B::Element(canvas, "TopBar", B::TOP, {1080.0f, 130.0f}, {0.0f, TOP_BAR_Y});
    // Three plates of one width between the left edge and the settings button, each wide
    // enough for a seven-character amount ("123.46m", "1.23e20") at its full size.
    IconPlate(top, "PlayerCoinsBar", "Coin", 300.0f, {-380.0f, 0.0f});
    // From the left edge of the 1080-unit bar the plates span 10 to 310, 320 to 620 and 630 to
    // 930, and the settings button starts at 940. Widening a plate means moving its neighbours.
    IconPlate(top, "PlayerCrystalsBar", "Crystal", 300.0f, {-70.0f, 0.0f});
    IconPlate(top, "PlayerSoulsBar", "Soul", 300.0f, {240.0f, 0.0f});

    GameObject& damage =
        B::Element(canvas, "DamageBars", B::TOP, {1080.0f, 100.0f}, {0.0f, DAMAGE_BARS_Y});
    // These two plates are wider, 380 units, and leave 80 free between them around the middle of
    // the screen.
    IconPlate(damage, "PlayerAttackBar", "Ally00BroadswordIcon", 380.0f, {-230.0f, 0.0f});
    IconPlate(damage, "PlayerAutoAttackBar", "Ally01BowArrowIcon", 380.0f, {230.0f, 0.0f});
}

platform::Text& HudTemplates::BuildBossTimer(GameObject& canvas) {
    // The label is created without text and returned; no script is attached to it here.
    return B::Label(canvas, "LabelBossTimer", B::TOP, {600.0f, 70.0f}, {0.0f, BOSS_TIMER_Y}, 52.0f,
                    TIMER_RED, true);
}

GameObject& HudTemplates::BuildSettingsButton(GameObject& canvas) {
    GameObject& button =
        B::Element(canvas, "ButtonSettings", B::TOP_RIGHT, {120.0f, 120.0f}, {-80.0f, TOP_BAR_Y});
    B::AddButton(button, "ButtonRound");
    button.AddComponent<ButtonSettingsScript>();
    GameObject& icon = B::Element(button, "Icon", B::CENTER, {80.0f, 80.0f});
    B::AddImage(icon, "IconSettings");
    return button;
}

GameObject& HudTemplates::BuildReincarnationButton(GameObject& canvas) {
    GameObject& button = B::Element(canvas, "ButtonReincarnation", B::TOP_RIGHT,
                                    {REINCARNATION_BUTTON_SIZE, REINCARNATION_BUTTON_SIZE},
                                    {-86.0f, REINCARNATION_BUTTON_Y});
    // The script is added before the listener, which needs it for its Ref.
    auto& reincarnation = button.AddComponent<ButtonReincarnationScript>();
    B::AddButton(button, "ButtonRound")
        .AddListener([script = platform::Ref<ButtonReincarnationScript>(reincarnation)] {
            if (script) {
                script->OnClickReincarnate();
            }
        });
    GameObject& icon = B::Element(button, "Icon", B::CENTER, {76.0f, 76.0f});
    B::AddImage(icon, "Soul");
    return button;
}

SaveWarningScript& HudTemplates::BuildSaveWarning(GameObject& canvas) {
    GameObject& root =
        B::Element(canvas, "SaveWarning", B::TOP, SAVE_WARNING_SIZE, {0.0f, SAVE_WARNING_Y});
    // The script sits on the root, which stays active, while the banner below it is what gets
    // hidden. Putting both on one object would switch the script's own object off with the banner.
    auto& warning = root.AddComponent<SaveWarningScript>();
    GameObject& banner = B::Stretched(root, "Banner");
    B::AddColor(banner, WARNING_RED, false);
    GameObject& label = B::Element(banner, "Text", B::CENTER,
                                   {SAVE_WARNING_SIZE.x - 30.0f, SAVE_WARNING_SIZE.y - 4.0f});
    platform::Text& text = B::AddLabel(label, 32.0f, B::CREAM, true);
    // The label is 690 by 38 units, so a long message has to shrink to stay inside the banner.
    text.bestFit = true;
    banner.SetActive(false);
    warning.banner_ = banner;
    warning.label_ = text;
    return warning;
}

TexturesScript& HudTemplates::AddTextures(GameObject& holder) {
    const platform::SpriteAtlas& atlas = GameAtlas::Get();
    // The sprites are fetched by atlas name, single ones with Get and lists with Array. The names
    // must match the atlas, and code that indexes a list relies on the order the atlas gives.
    auto& textures = holder.AddComponent<TexturesScript>();
    textures.coinsSprite_ = atlas.Get("Coin");
    textures.diamondsSprite_ = atlas.Get("Crystal");
    textures.soulsSprite_ = atlas.Get("Soul");
    textures.iconSprites_ = atlas.Array("IconSprites");
    textures.monsterSprites_ = atlas.Array("MonsterSprites");
    textures.goldenMonsterSprite_ = atlas.Get("GoldenMonster");
    textures.abilityIconSprites_ = atlas.Array("AbilityIconSprites");
    textures.iconAllies_ = atlas.Array("IconAllies");
    textures.iconReborns_ = atlas.Array("IconReborns");
    textures.iconInappItems_ = atlas.Array("IconInappItems");
    textures.displacement_ = atlas.Get("Displacement");
    return textures;
}

BackgroundScript& HudTemplates::BuildBackground(platform::Scene& scene) {
    const std::vector<platform::Sprite>& sprites = GameAtlas::Get().Array("Backgrounds");
    GameObject& root = scene.CreateObject("Background");
    auto& background = root.AddComponent<BackgroundScript>();
    // The script gets the whole list, so it can change the picture later.
    background.backgroundSprites_ = sprites;

    GameObject& outer = scene.CreateObject("BackgroundOuter", &root);
    auto& outerRenderer = outer.AddComponent<platform::SpriteRenderer>();
    // Both layers start with the first background, so the list must hold at least one sprite:
    // front() is undefined on an empty vector.
    outerRenderer.sprite = sprites.front();
    outerRenderer.color = OUTER_TINT;
    // Lower orders are drawn first: the dimmed outer layer at -20 lies behind the inner picture at
    // -10.
    outerRenderer.sortingOrder = -20;
    GameObject& inner = scene.CreateObject("BackgroundInner", &root);
    auto& innerRenderer = inner.AddComponent<platform::SpriteRenderer>();
    innerRenderer.sprite = sprites.front();
    innerRenderer.sortingOrder = -10;
    // Both layers are children of the background object, and the script reaches them through these
    // two fields.
    background.outerBackground_ = outer;
    background.innerBackground_ = inner;
    return background;
}

} // namespace tapquest
