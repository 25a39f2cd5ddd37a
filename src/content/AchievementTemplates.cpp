/*
 * Builds the achievements window, its rows and their badges, and the button on the game canvas.
 * Registration hands over only the address of the window's builder, and the window in turn
 * receives the row's builder, so rows are made later by the window's own script. Each builder
 * creates the objects first and then stores them in the fields of the script that drives them. The
 * sizes depend on one another: the row height sets the list height, which sets the frame height.
 */
#include "content/AchievementTemplates.h"

#include "content/InterfaceBuilder.h"
#include "core/GameAtlas.h"
#include "core/TextLabelScript.h"
#include "meta/AchievementNumsScript.h"
#include "meta/ButtonAchievementsScript.h"
#include "meta/PanelAchievement.h"
#include "meta/WindowAchievementsScript.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/WindowPrefabs.h"
#include "ui/WindowScript.h"

#include <string>

namespace tapquest {

namespace {

using B = InterfaceBuilder;
using platform::GameObject;
using platform::Vector2;

// Eleven rows with the window's gaps between them.
constexpr float LIST_HEIGHT =
    11.0f * WindowAchievementsScript::ROW_STEP * AchievementTemplates::ROW_HEIGHT + 2.0f;
constexpr float LIST_TOP = 150.0f;
constexpr float LIST_BOTTOM = 50.0f;
constexpr float ROW_WIDTH = 900.0f;
// The height is the sum of the three parts, so the list, placed LIST_TOP below the frame's top
// edge, ends exactly LIST_BOTTOM above its lower edge.
constexpr Vector2 FRAME_SIZE{ROW_WIDTH + 140.0f, LIST_TOP + LIST_HEIGHT + LIST_BOTTOM};
constexpr Vector2 CROSS_SIZE{110.0f, 110.0f};

constexpr Vector2 MEDAL_SIZE{112.0f, 112.0f};
constexpr float MEDAL_X = 76.0f;
constexpr Vector2 BADGE_SIZE{84.0f, 84.0f};
// Against a medal of 112 on the same centre, the badge reaches from 4 to 88 across, so it hangs 32
// over the medal's right edge.
constexpr Vector2 BADGE_POSITION{46.0f, -44.0f};
constexpr float BADGE_FONT = 54.0f;
constexpr Vector2 DESCRIPTION_SIZE{490.0f, 116.0f};
// The left edge of the text, not its centre. The medal ends at 76 + 56 = 132 and the text runs
// from 150 to 640, while the claim button starts at 900 - 16 - 230 = 654; widening any of them
// uses up these gaps.
constexpr float DESCRIPTION_X = 150.0f;
constexpr float DESCRIPTION_FONT = 34.0f;
constexpr Vector2 BUTTON_SIZE{230.0f, 100.0f};
constexpr Vector2 BUTTON_ICON_SIZE{56.0f, 56.0f};
constexpr Vector2 BUTTON_LABEL_SIZE{140.0f, 70.0f};
constexpr float BUTTON_FONT = 40.0f;

// Left of the level panel's back arrow, clear of the currency bars above and the damage bars
// below.
constexpr float MAIN_BUTTON_SIZE = 110.0f;
constexpr Vector2 MAIN_BUTTON_POSITION{74.0f, -250.0f};

// Binds a click of `button` to closing `window`.
void ClosesWindow(GameObject& button, WindowScript& window) {
    // The button must already have its Button component, as the result of the look-up is used
    // unchecked. The listener holds a Ref, so a click after the window is gone does nothing.
    button.GetComponent<platform::Button>()->AddListener(
        [script = platform::Ref<WindowScript>(window)] {
            if (script) {
                script->Disappear();
            }
        });
}

} // namespace

void AchievementTemplates::Register(WindowPrefabs& prefabs) {
    prefabs.Register<WindowAchievementsScript>(&AchievementTemplates::WindowAchievements);
}

GameObject& AchievementTemplates::BuildMainScreenButton(GameObject& canvas) {
    GameObject& button = B::Element(canvas, BUTTON, B::TOP_LEFT,
                                    {MAIN_BUTTON_SIZE, MAIN_BUTTON_SIZE}, MAIN_BUTTON_POSITION);
    B::AddButton(button, "ButtonRound");
    button.AddComponent<ButtonAchievementsScript>();
    B::AddImage(B::Element(button, "Icon", B::CENTER, {76.0f, 76.0f}), "IconTrophy");
    return button;
}

GameObject& AchievementTemplates::WindowAchievements(platform::Scene& scene, GameObject* parent) {
    const B::WindowParts parts = B::Window(scene, parent, WINDOW, FRAME_SIZE);
    auto& achievements = parts.root.AddComponent<WindowAchievementsScript>();
    B::Label(B::TitleRibbon(parts.frame), "Title", B::CENTER, {520.0f, 90.0f}, {0.0f, 6.0f}, 58.0f,
             B::CREAM, true)
        .GetGameObject()
        .AddComponent<TextLabelScript>("Achievements");
    // With a size of 110 and this offset, the cross stands 10 beyond the frame's right edge and 25
    // above its top.
    GameObject& cross =
        B::Element(parts.frame, "ButtonCross", B::TOP_RIGHT, CROSS_SIZE, {-45.0f, -30.0f});
    B::AddButton(cross, "ButtonClose");
    ClosesWindow(cross, parts.window);

    // Positions refer to an element's centre, hence the half height added to the top margin.
    GameObject& list = B::Element(parts.frame, "ListArea", B::TOP, {ROW_WIDTH, LIST_HEIGHT},
                                  {0.0f, -LIST_TOP - LIST_HEIGHT * 0.5f});
    achievements.panelAchievements_ = B::Stretched(list, "PanelAchievements");
    achievements.panelAchievement_ = &AchievementTemplates::PanelAchievement;
    return parts.root;
}

GameObject& AchievementTemplates::PanelAchievement(platform::Scene& scene, GameObject* parent) {
    GameObject& row = scene.CreateInterfaceObject(ROW, parent);
    row.GetRectTransform()->SetFixed(B::CENTER, {ROW_WIDTH, ROW_HEIGHT});
    B::AddImage(row, "PanelInset");
    // The qualified name is needed because inside this class the plain name means this builder
    // function, not the component.
    auto& panel = row.AddComponent<tapquest::PanelAchievement>();

    GameObject& holder = B::Element(row, "IconHolder", B::LEFT, MEDAL_SIZE, {MEDAL_X, 0.0f});
    panel.icon_ =
        B::AddImage(B::Element(holder, "Icon", B::CENTER, MEDAL_SIZE), "AchievementMedal0");

    platform::Text& description =
        B::Label(row, "TextDescription", B::LEFT, DESCRIPTION_SIZE,
                 {DESCRIPTION_X + DESCRIPTION_SIZE.x * 0.5f, 0.0f}, DESCRIPTION_FONT);
    description.alignment = platform::Text::Alignment::Left;
    // Keeps the rows at one font size instead of fitting each description to its box.
    description.bestFit = false;
    panel.textDescription_ = description;

    GameObject& button = B::Element(row, "ButtonReward", B::RIGHT, BUTTON_SIZE,
                                    {-16.0f - BUTTON_SIZE.x * 0.5f, 0.0f});
    panel.buttonReward_ = B::AddButton(button, "ButtonGreen");
    panel.buttonRewardIcon_ = B::AddImage(
        B::Element(button, "Icon", B::LEFT, BUTTON_ICON_SIZE, {42.0f, 2.0f}), "Crystal");
    panel.buttonRewardLabel_ = B::Label(button, "Label", B::CENTER, BUTTON_LABEL_SIZE,
                                        {34.0f, 2.0f}, BUTTON_FONT, platform::Color::White(), true);

    // The row carries its own medals and badges.
    auto& nums = row.AddComponent<AchievementNumsScript>();
    nums.medalSprites_ = GameAtlas::Get().Array("AchievementMedals");
    for (int claimed = 0; claimed < BADGES; ++claimed) {
        // The number is captured by value because the builder runs after the loop has ended. The
        // return type is spelled out since a lambda would otherwise deduce a copy of the object
        // rather than a reference. The entry at index 3 builds the badge that reads "3", so the
        // order of this list matters.
        nums.nums_.emplace_back([claimed](platform::Scene& s, GameObject* p) -> GameObject& {
            return Badge(s, p, claimed);
        });
    }
    // The row refers to itself here, as it is the object that carries the AchievementNumsScript
    // filled above.
    panel.prefabNums_ = row;
    return row;
}

GameObject& AchievementTemplates::Badge(platform::Scene& scene, GameObject* parent, int claimed) {
    GameObject& badge =
        scene.CreateInterfaceObject("AchievementNum" + std::to_string(claimed), parent);
    badge.GetRectTransform()->SetFixed(B::CENTER, BADGE_SIZE, BADGE_POSITION);
    B::AddImage(badge, "AchievementBadge").raycastTarget = false;
    B::Label(badge, "Number", B::CENTER, BADGE_SIZE * 0.8f, {}, BADGE_FONT, B::GOLD, true)
        .SetText(std::to_string(claimed));
    return badge;
}

} // namespace tapquest
