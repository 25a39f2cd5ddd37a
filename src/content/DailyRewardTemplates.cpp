/*
 * Builds the daily-reward window: a title, one frame for each day of the cycle and a claim button.
 * Window creates the frames through DayFrame, which takes its place from DayPosition and its
 * payment from DAY_CRYSTALS, with the last day treated apart throughout. The frames and the button
 * are then handed to WindowDailyReward. Nothing here decides which day is today or pays anything;
 * the scripts get the pieces and amounts for that.
 */
#include "content/DailyRewardTemplates.h"

#include "content/InterfaceBuilder.h"
#include "core/GameAtlas.h"
#include "core/TextLabelScript.h"
#include "core/TextWithNumber.h"
#include "core/Vocab.h"
#include "meta/PanelDailyRewardScript.h"
#include "meta/WindowDailyReward.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Material.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/WindowPrefabs.h"
#include "ui/WindowScript.h"

#include <iterator>
#include <memory>
#include <string>

namespace tapquest {

namespace {

using B = InterfaceBuilder;
using platform::GameObject;
using platform::Vector2;

constexpr Vector2 FRAME_SIZE{960.0f, 1180.0f};
constexpr Vector2 DAY_SIZE{200.0f, 290.0f};
// Two day frames and the gap between them: 200 + 30 + 200.
constexpr Vector2 LAST_DAY_SIZE{430.0f, 290.0f};
// The width of a day frame plus a gap of 30.
constexpr float COLUMN_STEP = 230.0f;
constexpr float TOP_ROW_Y = 200.0f;
constexpr float BOTTOM_ROW_Y = -130.0f;
constexpr int TOP_ROW_DAYS = 4;

// This keeps DAY_CRYSTALS[day] in DayFrame within bounds: a longer cycle does not compile until
// the table has grown with it.
static_assert(std::size(DailyRewardTemplates::DAY_CRYSTALS) == WindowDailyReward::DAYS - 1,
              "every day before the last pays crystals");

// Where day `day` (from 0) sits in the window's frame: four days on the top row, then the
// next two below them, with the last day as wide as two frames at the end of that row.
Vector2 DayPosition(int day) {
    // Subtracting 1.5 centres four columns on the frame, at -345, -115, 115 and 345. Days 4 and 5
    // reuse the first two columns. Day 6 would fall on 115, and half a step more puts its centre
    // at 230, so it spans 15 to 445 and ends flush with the top row.
    const bool top = day < TOP_ROW_DAYS;
    const int column = top ? day : day - TOP_ROW_DAYS;
    const float x = (static_cast<float>(column) - 1.5f) * COLUMN_STEP;
    const bool last = day == WindowDailyReward::DAYS - 1;
    return {last ? x + COLUMN_STEP / 2.0f : x, top ? TOP_ROW_Y : BOTTOM_ROW_Y};
}

GameObject& DayFrame(GameObject& frame, int day) {
    const bool last = day == WindowDailyReward::DAYS - 1;
    // Days count from 0 in the code and from 1 in object names and on the label, so day 0 is
    // "DayFrame1".
    GameObject& panel = B::Element(frame, "DayFrame" + std::to_string(day + 1), B::CENTER,
                                   last ? LAST_DAY_SIZE : DAY_SIZE, DayPosition(day));
    auto& script = panel.AddComponent<PanelDailyRewardScript>();
    // The frame's plate is its border: today's shimmers.
    B::AddImage(panel, "Panel");
    script.border_ = panel;
    // Each frame gets a material of its own, so a change made to one border's shimmer leaves the
    // other frames as they are.
    script.materialUIShining_ = std::make_shared<platform::Material>("shimmer");
    script.noiseTexture_ = GameAtlas::Get().Get("Displacement");

    GameObject& sun = B::Element(panel, "Sun", B::CENTER, {230.0f, 230.0f}, {0.0f, 5.0f});
    // The rays are decoration and must not catch touches. At 230 units they are also wider than an
    // ordinary 200-unit day frame.
    B::AddImage(sun, "LightRays").raycastTarget = false;
    // Hidden until something switches it on; the script holds it for that purpose.
    sun.SetActive(false);
    script.sun_ = sun;

    B::Label(panel, "LabelDay", B::TOP, {180.0f, 50.0f}, {0.0f, -38.0f}, 34.0f)
        .SetText(TextWithNumber::Fill(Vocab::GetString("DailyRewardDay"), std::to_string(day + 1)));
    GameObject& icon = B::Element(panel, "Icon", B::CENTER, {110.0f, 110.0f}, {0.0f, 5.0f});
    B::AddImage(icon, last ? "IconChest" : "Crystal");
    script.labelReward_ = B::Label(panel, "LabelReward", B::BOTTOM, {180.0f, 60.0f}, {0.0f, 42.0f},
                                   44.0f, B::GOLD, true);
    // The last day has no entry in DAY_CRYSTALS, so it is marked with a flag and its crystal
    // amount is left untouched.
    if (last) {
        script.lastDayReward_ = true;
    } else {
        script.crystalsReward_ = DailyRewardTemplates::DAY_CRYSTALS[day];
    }
    return panel;
}

} // namespace

void DailyRewardTemplates::Register(WindowPrefabs& prefabs) {
    prefabs.Register<WindowDailyReward>(&DailyRewardTemplates::Window);
}

GameObject& DailyRewardTemplates::Window(platform::Scene& scene, GameObject* parent) {
    const B::WindowParts parts = B::Window(scene, parent, "WindowDailyReward", FRAME_SIZE);
    auto& window = parts.root.AddComponent<WindowDailyReward>();
    // The only way out is the claim.
    parts.window.closesOnEscape_ = false;
    GameObject& title =
        B::Element(B::TitleRibbon(parts.frame), "Title", B::CENTER, {520.0f, 90.0f}, {0.0f, 6.0f});
    B::AddLabel(title, 58.0f, B::CREAM, true);
    title.AddComponent<TextLabelScript>("DailyReward");
    // The frames are appended in day order, so an index in dailyRewardFrames_ is the day counted
    // from 0.
    for (int day = 0; day < WindowDailyReward::DAYS; ++day) {
        window.dailyRewardFrames_.emplace_back(DayFrame(parts.frame, day));
    }
    GameObject& claim = B::LabelledButton(parts.frame, "ButtonClaim", "ButtonGreen", B::BOTTOM,
                                          {420.0f, 140.0f}, {0.0f, 130.0f}, "ClaimReward");
    window.buttonClaimReward_ = *claim.GetComponent<platform::Button>();
    return parts.root;
}

} // namespace tapquest
