/*
 * Builds the crystal shop window and the battle-screen buttons that lead to it and to the rewarded
 * videos. The builders create the objects, add the scripts that will drive them and store the
 * finished pieces in those scripts' fields, so behaviour stays out of this code. WindowShop turns
 * GACHA_OFFERS and six pack ids into panels through GachaOfferPanel and InappPanel.
 * BuildMainScreenButtons works on the live game canvas instead, and needs the crystals counter to
 * exist there before it runs.
 */
#include "content/CrystalShopTemplates.h"

#include "content/InterfaceBuilder.h"
#include "core/TextLabelScript.h"
#include "meta/PanelShopGachaScript.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "services/ButtonRewardedVideoCrystalsScript.h"
#include "services/ButtonRewardedVideoX2CoinsScript.h"
#include "services/InappApi.h"
#include "services/PanelShopInappScript.h"
#include "ui/ButtonCrystalsScript.h"
#include "ui/ScriptButtonShop.h"
#include "ui/WindowPrefabs.h"
#include "ui/WindowScript.h"
#include "ui/WindowShopScript.h"

#include <stdexcept>
#include <string>

namespace tapquest {

namespace {

using B = InterfaceBuilder;
using platform::GameObject;
using platform::Vector2;

constexpr platform::Color CLEAR{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Vector2 FRAME_SIZE{960.0f, 1360.0f};
constexpr Vector2 OFFER_SIZE{820.0f, 250.0f};
constexpr Vector2 PACK_SIZE{390.0f, 300.0f};
constexpr Vector2 TAB_SIZE{150.0f, 150.0f};
// The side column on the right edge of the battle, mirroring the ability buttons on the left:
// from below the damage bars down to above the item shop.
constexpr float SIDE_BUTTON_SIZE = 124.0f;
// Measured from the right edge to the button's centre: a 124-unit button reaches 62 to either side
// of it, which leaves a margin of 24.
constexpr float SIDE_X = -86.0f;
constexpr float SIDE_TOP_Y = -690.0f;
// Slots 0, 1 and 2 are centred at -690, -860 and -1030, with 46 units free between neighbouring
// buttons.
constexpr float SIDE_STEP = 170.0f;

// Runs `action` of `script` on clicks of `button`, for as long as the script exists.
template <class Script> void OnClick(GameObject& button, Script& script, void (Script::*action)()) {
    // The button needs its Button component before this call, because the look-up result is used
    // directly. The listener keeps a Ref, not a plain reference, so that it can tell when the
    // script has gone.
    button.GetComponent<platform::Button>()->AddListener(
        [self = platform::Ref<Script>(script), action] {
            if (self) {
                (self.Get()->*action)();
            }
        });
}

// A tab button on the frame's left edge; hidden as soon as the shop starts.
GameObject& TabButton(GameObject& frame, const char* name, const char* icon, float y) {
    // The centre lies 60 units left of the frame's edge (0.4 of 150), so the button spans -135 to
    // 15 and overlaps the frame just enough to look attached.
    GameObject& button = B::Element(frame, name, {0.0f, 1.0f}, TAB_SIZE, {-TAB_SIZE.x * 0.4f, y});
    B::AddButton(button, "TabActive");
    B::AddImage(B::Element(button, "Icon", B::CENTER, TAB_SIZE * 0.6f), icon);
    return button;
}

// A buy button whose label shows the price, with the crystal it is paid in.
platform::Button& BuyButton(GameObject& panel, Vector2 position, const char* currencyIcon) {
    // No caption is passed, so the price label starts without text; the panel's script receives
    // the cost as a number.
    GameObject& buy = B::LabelledButton(panel, "ButtonBuy", "ButtonGreen", {1.0f, 0.5f},
                                        {260.0f, 120.0f}, position);
    B::AddImage(B::Element(buy, "Icon", {0.0f, 0.5f}, {70.0f, 70.0f}, {45.0f, 0.0f}), currencyIcon);
    // The price takes the part right of the icon, so a long one shrinks instead of touching it.
    platform::RectTransform& price = *B::ButtonLabel(buy).GetGameObject().GetRectTransform();
    price.sizeDelta.x = 150.0f;
    price.anchoredPosition.x = 42.0f;
    return *buy.GetComponent<platform::Button>();
}

// A round side button with its picture.
GameObject& SideButton(GameObject& canvas, const char* name, const char* icon, int slot) {
    // The y axis points up, so a higher slot number moves the button further down the column.
    GameObject& button =
        B::Element(canvas, name, B::TOP_RIGHT, {SIDE_BUTTON_SIZE, SIDE_BUTTON_SIZE},
                   {SIDE_X, SIDE_TOP_Y - SIDE_STEP * static_cast<float>(slot)});
    B::AddButton(button, "ButtonRound");
    B::AddImage(B::Element(button, "Icon", B::CENTER, {84.0f, 84.0f}), icon);
    return button;
}

// The caption across the bottom of a side button.
GameObject& RewardCaption(GameObject& button) {
    GameObject& caption =
        B::Element(button, "LabelReward", B::BOTTOM, {SIDE_BUTTON_SIZE, 50.0f}, {0.0f, 10.0f});
    B::AddLabel(caption, 40.0f, B::GOLD, true);
    return caption;
}

} // namespace

void CrystalShopTemplates::Register(WindowPrefabs& prefabs) {
    // The builder is registered under the script type it puts on the window's root; the two must
    // stay paired.
    prefabs.Register<WindowShopScript>(&CrystalShopTemplates::WindowShop);
}

void CrystalShopTemplates::BuildMainScreenButtons(GameObject& canvas) {
    // The whole crystals counter opens the shop, with a plus on the crystal saying so; on the
    // icon, it never covers the amount.
    GameObject* counter = canvas.GetScene().Find("PlayerCrystalsBarPlate", true);
    // The plate is made by HudTemplates, which appends "Plate" to the name of the label. Renaming
    // that bar or building the HUD later ends here, with an exception instead of a shop that
    // cannot be opened from the counter.
    if (counter == nullptr) {
        throw std::logic_error("The game canvas has no crystals counter to put the shop on");
    }
    GameObject& crystals = B::Stretched(*counter, CRYSTALS_BUTTON);
    // With an alpha of zero the button's surface draws nothing, and the plate underneath stays
    // visible.
    B::AddColor(crystals, CLEAR, true);
    crystals.AddComponent<platform::Button>();
    crystals.AddComponent<ButtonCrystalsScript>();
    // Measured from the plate's left edge, the plus spans 52 to 108, over the lower right of the
    // icon, and the amount's label starts at 110.
    B::Label(crystals, "Plus", {0.0f, 0.5f}, {56.0f, 56.0f}, {80.0f, -26.0f}, 56.0f, B::GOLD, true)
        .SetText("+");

    SideButton(canvas, SHOP_BUTTON, "IconChest", 0).AddComponent<ScriptButtonShop>();

    GameObject& x2 = SideButton(canvas, VIDEO_X2_COINS_BUTTON, "IconVideo", 1);
    auto& x2Script = x2.AddComponent<ButtonRewardedVideoX2CoinsScript>();
    x2Script.labelReward_ = RewardCaption(x2);
    x2Script.labelTimer_ = B::Label(x2, "LabelTimer", B::BOTTOM, {200.0f, 46.0f}, {0.0f, -30.0f},
                                    40.0f, B::CREAM, true);

    GameObject& video = SideButton(canvas, VIDEO_CRYSTALS_BUTTON, "IconVideo", 2);
    auto& videoScript = video.AddComponent<ButtonRewardedVideoCrystalsScript>();
    videoScript.labelReward_ = RewardCaption(video);
    // The click is wired here for this script; the other scripts added in this function get no
    // listener from it.
    OnClick(video, videoScript, &ButtonRewardedVideoCrystalsScript::OnClick);
}

GameObject& CrystalShopTemplates::WindowShop(platform::Scene& scene, GameObject* parent) {
    // The shared window builder supplies the root, the frame and the WindowScript; the shop's own
    // script joins the WindowScript's window on the root.
    const B::WindowParts parts = B::Window(scene, parent, WINDOW, FRAME_SIZE);
    GameObject& root = parts.root;
    GameObject& frame = parts.frame;
    WindowScript& window = parts.window;
    auto& shop = root.AddComponent<WindowShopScript>();
    GameObject& ribbon = B::TitleRibbon(frame);
    GameObject& title = B::Element(ribbon, "Title", B::CENTER, {560.0f, 90.0f}, {0.0f, 6.0f});
    B::AddLabel(title, 54.0f, B::CREAM, true);
    title.AddComponent<TextLabelScript>("CrystalShop");
    GameObject& cross =
        B::Element(frame, "ButtonCross", B::TOP_RIGHT, {110.0f, 110.0f}, {-20.0f, -20.0f});
    B::AddButton(cross, "ButtonClose");
    // This has to follow AddButton, which gives the cross the Button that OnClick looks up.
    OnClick(cross, window, &WindowScript::Disappear);

    shop.buttonTabGacha_ = TabButton(frame, "ButtonTabGacha", "IconChest", -260.0f);
    shop.buttonTabInapp_ = TabButton(frame, "ButtonTabInapp", "Crystal", -430.0f);

    GameObject& gacha = B::Stretched(frame, "TabGacha");
    GameObject& about = B::Element(gacha, "Description", B::TOP, {820.0f, 170.0f}, {0.0f, -220.0f});
    // Without best fit the description keeps its size of 40 and does not shrink when the text is
    // long.
    B::AddLabel(about, 40.0f).bestFit = false;
    about.AddComponent<TextLabelScript>("GachaOfferDescription");
    // The three offers are centred at -440, -720 and -1000, a step of 250 plus a gap of 30. The
    // last one ends at -1125; a fourth would reach -1405, past the bottom of the 1360-unit frame.
    float y = -440.0f;
    for (const GachaOffer offer : GACHA_OFFERS) {
        GachaOfferPanel(gacha, offer, y);
        y -= OFFER_SIZE.y + 30.0f;
    }
    shop.tabGacha_ = gacha;

    GameObject& inapp = B::Stretched(frame, "TabInapp");
    const char* packs[] = {InappApi::CRYSTALS_A, InappApi::CRYSTALS_B, InappApi::CRYSTALS_C,
                           InappApi::CRYSTALS_D, InappApi::CRYSTALS_E, InappApi::CRYSTALS_F};
    // The count must match the length of `packs`, which is indexed directly.
    for (int i = 0; i < 6; ++i) {
        // Even indexes go left and odd ones right, at -205 and 205, leaving 20 units between the
        // 390-unit panels. The integer division i / 2 gives the row: packs 0 and 1 are at -380, 2
        // and 3 at -700, 4 and 5 at -1020.
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (PACK_SIZE.x / 2.0f + 10.0f);
        InappPanel(inapp, packs[i],
                   {x, -380.0f - static_cast<float>(i / 2) * (PACK_SIZE.y + 20.0f)});
    }
    shop.tabInapp_ = inapp;
    return root;
}

GameObject& CrystalShopTemplates::GachaOfferPanel(GameObject& parent, GachaOffer offer, float y) {
    GameObject& panel = B::Element(parent, GACHA_OFFER, B::TOP, OFFER_SIZE, {0.0f, y});
    B::AddImage(panel, "Panel");
    auto& script = panel.AddComponent<PanelShopGachaScript>();
    // The script gets the offer as plain numbers, and no text is written here, so the table in the
    // header stays the one place to change an offer's pulls or cost.
    script.cost_ = offer.cost;
    script.gachaReward_ = offer.pulls;
    GameObject& flag = B::Element(panel, "Flag", {0.0f, 0.5f}, {190.0f, 190.0f}, {120.0f, 0.0f});
    B::AddImage(flag, "LightRays");
    B::AddImage(B::Element(flag, "Icon", B::CENTER, {150.0f, 150.0f}), "IconChest");
    script.flag_ = flag;
    script.textReward_ = B::Label(panel, "TextReward", {0.0f, 0.5f}, {220.0f, 120.0f},
                                  {350.0f, 0.0f}, 90.0f, B::GOLD, true);
    script.buttonBuy_ = BuyButton(panel, {-160.0f, 0.0f}, "Crystal");
    return panel;
}

GameObject& CrystalShopTemplates::InappPanel(GameObject& parent, const char* inappId,
                                             Vector2 position) {
    GameObject& panel = B::Element(parent, "PanelShopInapp", B::TOP, PACK_SIZE, position);
    B::AddImage(panel, "Panel");
    auto& script = panel.AddComponent<PanelShopInappScript>();
    script.inappId_ = inappId;
    // The reward is looked up by the same id the script will sell, so the two cannot drift apart
    // through an edit here.
    script.inappReward_ = InappApi::GetInappReward(inappId);
    GameObject& icon = B::Element(panel, "IconInapp", B::TOP, {120.0f, 120.0f}, {0.0f, -80.0f});
    B::AddImage(icon, "Crystal");
    script.iconInapp_ = icon;
    GameObject& flag = B::Element(panel, "Flag", B::TOP_LEFT, {90.0f, 90.0f}, {50.0f, -50.0f});
    B::AddImage(flag, "StarFull");
    script.flag_ = flag;
    GameObject& reward =
        B::Element(panel, "IconReward", B::CENTER, {60.0f, 60.0f}, {-90.0f, -10.0f});
    B::AddImage(reward, "Crystal");
    script.iconReward_ = reward;
    script.textReward_ = B::Label(panel, "TextReward", B::CENTER, {160.0f, 70.0f}, {20.0f, -10.0f},
                                  56.0f, B::GOLD, true);
    // Built directly, not through BuyButton: this button is anchored to the panel's bottom and
    // carries no currency icon beside its label.
    GameObject& buy = B::LabelledButton(panel, "ButtonBuy", "ButtonGreen", B::BOTTOM,
                                        {280.0f, 100.0f}, {0.0f, 70.0f});
    script.buttonBuy_ = buy.GetComponent<platform::Button>();
    return panel;
}

} // namespace tapquest
