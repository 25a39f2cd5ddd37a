#include "content/ShopTemplates.h"

#include "content/InterfaceBuilder.h"
#include "content/SoundClips.h"
#include "core/GameAtlas.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "ui/ButtonShopAbilityScript.h"
#include "ui/ButtonShopMultiplier.h"
#include "ui/ButtonShopTabScript.h"
#include "ui/ItemShop.h"
#include "ui/PanelItemAbility.h"
#include "ui/PanelShopItem.h"
#include "ui/WindowItem.h"
#include "ui/WindowItemShort.h"
#include "ui/WindowPrefabs.h"
#include "ui/WindowScript.h"

#include <memory>
#include <string>

namespace tapquest {

namespace {

using B = InterfaceBuilder;
using platform::GameObject;
using platform::Vector2;

// The shop panel: the frame holding the list, the tabs standing on its top edge (drawn behind
// it, so the raised tab of the shown list shows whole) and the multiplier at the right.
constexpr float FRAME_HEIGHT = 622.0f;
constexpr Vector2 TAB_SIZE{210.0f, 92.0f};
constexpr float TAB_LEFT = 30.0f;
constexpr float TAB_GAP = 12.0f;
// Centre of a resting tab, down from the panel's top edge.
constexpr float TAB_Y = -72.0f;
constexpr Vector2 TAB_ICON_SIZE{60.0f, 60.0f};
// The icon's anchor sits low on the tab, so that the script's lift leaves it in the tab.
constexpr Vector2 TAB_ICON_ANCHOR{0.5f, 0.35f};
constexpr Vector2 MULTIPLIER_SIZE{190.0f, 76.0f};
constexpr Vector2 MULTIPLIER_POSITION{-125.0f, -38.0f};
// The list inside the frame's rim.
constexpr float LIST_INSET = 56.0f;
constexpr float LIST_HEIGHT = 480.0f;

// A shop row and its pieces, in reference units from the row's middle.
constexpr Vector2 ROW_SIZE{1000.0f, 164.0f};
constexpr Vector2 ICON_FRAME_SIZE{140.0f, 140.0f};
constexpr Vector2 ICON_SIZE{118.0f, 118.0f};
constexpr Vector2 RANK_SIZE{64.0f, 64.0f};
constexpr Vector2 BUY_SIZE{210.0f, 104.0f};
constexpr Vector2 BUY_CURRENCY_SIZE{50.0f, 50.0f};
// The description fills the top half of the row between the icon and the middle; without
// ability buttons below it, it takes twice that width.
constexpr Vector2 DESCRIPTION_SIZE{370.0f, 78.0f};
constexpr Vector2 DESCRIPTION_POSITION{-151.0f, 38.0f};
constexpr float DESCRIPTION_FONT = 32.0f;
constexpr float PRICE_FONT = 38.0f;
// Ability buttons line up along the bottom half, the first right of the icon: the row places
// each from this anchor.
constexpr Vector2 ABILITY_SIZE{100.0f, 100.0f};
constexpr Vector2 ABILITY_ICON_SIZE{72.0f, 72.0f};
constexpr Vector2 ABILITY_ANCHOR{0.3015f, 0.2561f};

// The item windows.
constexpr Vector2 ITEM_FRAME_SIZE{960.0f, 1400.0f};
constexpr Vector2 SHORT_FRAME_SIZE{760.0f, 820.0f};
constexpr Vector2 CROSS_SIZE{110.0f, 110.0f};
constexpr float STAT_FONT = 46.0f;
// Every coin item has five abilities; the list is made tall enough to show them all at once
// (5 steps of 1.005 panels and a margin), so none is cut at the frame's bottom.
constexpr int ABILITY_PANELS = 5;
constexpr Vector2 ABILITY_PANEL_SIZE{860.0f, 160.0f};
constexpr Vector2 ABILITY_LIST_SIZE{880.0f, 820.0f};

platform::Text& LeftLabel(GameObject& parent, std::string name, Vector2 anchor, Vector2 size,
                          Vector2 position, float fontSize, platform::Color color = B::CREAM,
                          bool bold = false) {
    platform::Text& label =
        B::Label(parent, std::move(name), anchor, size, position, fontSize, color, bold);
    label.alignment = platform::Text::Alignment::Left;
    return label;
}

// A bottom-anchored element stretched across its parent, `height` tall and `bottom` up from
// the parent's bottom edge, `inset` narrower than it.
GameObject& BottomBand(GameObject& parent, std::string name, float height, float bottom,
                       float inset = 0.0f) {
    GameObject& band = parent.GetScene().CreateInterfaceObject(std::move(name), &parent);
    platform::RectTransform& rect = *band.GetRectTransform();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.sizeDelta = {-inset, height};
    rect.anchoredPosition = {0.0f, bottom};
    return band;
}

// A list content hanging from the top of its scroll view, as wide as the view.
GameObject& ListContent(GameObject& view, std::string name, float height) {
    GameObject& content = view.GetScene().CreateInterfaceObject(std::move(name), &view);
    platform::RectTransform& rect = *content.GetRectTransform();
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {0.0f, height};
    view.GetComponent<platform::ScrollView>()->SetContent(content);
    return content;
}

void OnClick(GameObject& button, platform::Button::Listener listener) {
    button.GetComponent<platform::Button>()->AddListener(std::move(listener));
}

GameObject& Tab(GameObject& panel, int state, const char* sprite) {
    const Vector2 position{
        TAB_LEFT + TAB_SIZE.x * 0.5f + static_cast<float>(state) * (TAB_SIZE.x + TAB_GAP), TAB_Y};
    GameObject& tab =
        B::Element(panel, ShopTemplates::TAB_NAMES[state], B::TOP_LEFT, TAB_SIZE, position);
    B::AddButton(tab, "TabActive");
    auto& script = tab.AddComponent<ButtonShopTabScript>();
    script.itemShopState_ = state;
    GameObject& icon = B::Element(tab, "Icon", TAB_ICON_ANCHOR, TAB_ICON_SIZE);
    B::AddImage(icon, sprite);
    script.icon_ = icon;
    const platform::SpriteAtlas& atlas = GameAtlas::Get();
    // The weapons tab shows the click weapon's icon.
    script.spriteStateWeapons_ = atlas.Array("IconAllies").at(2);
    script.spriteStateSupport_ = atlas.Get("Crystal");
    script.spriteStateSouls_ = atlas.Get("Soul");
    OnClick(tab, [self = platform::Ref<ButtonShopTabScript>(script)] {
        if (self) {
            self->OnClick();
        }
    });
    return tab;
}

// What both item windows have: the shade that dims the game and keeps the pointer from it,
// the hidden backdrop, the frame and the cross that closes the window.
struct ItemWindowParts {
    GameObject& root;
    GameObject& frame;
};

ItemWindowParts ItemWindowFrame(platform::Scene& scene, GameObject* parent, const char* name,
                                Vector2 frameSize) {
    const B::WindowParts parts = B::Window(scene, parent, name, frameSize);
    GameObject& root = parts.root;
    GameObject& frame = parts.frame;
    WindowScript& window = parts.window;
    GameObject& cross =
        B::Element(frame, "ButtonClose", B::TOP_RIGHT, CROSS_SIZE, {-20.0f, -20.0f});
    B::AddButton(cross, "ButtonClose");
    OnClick(cross, [script = platform::Ref<WindowScript>(window)] {
        if (script) {
            script->Disappear();
        }
    });
    return {root, frame};
}

// The large picture of the item in an inset of `size`.
GameObject& ItemPicture(GameObject& frame, Vector2 anchor, Vector2 size, Vector2 position) {
    GameObject& back = B::Element(frame, "IconBack", anchor, size, position);
    B::AddImage(back, "PanelInset");
    GameObject& icon = B::Element(back, "IconItem", B::CENTER, size * 0.88f);
    auto& image = icon.AddComponent<platform::Image>();
    image.raycastTarget = false;
    return icon;
}

} // namespace

ItemShop& ShopTemplates::Build(GameObject& canvas) {
    GameObject& panel = BottomBand(canvas, SHOP_PANEL, PANEL_HEIGHT, 0.0f);
    Tab(panel, ItemShop::STATE_WEAPONS, "Ally00BroadswordIcon");
    Tab(panel, ItemShop::STATE_SUPPORT, "Crystal");
    Tab(panel, ItemShop::STATE_SOULS, "Soul");
    GameObject& frame = BottomBand(panel, "ShopFrame", FRAME_HEIGHT, 0.0f);
    // The frame keeps taps on the shop from reaching the game behind it.
    B::AddImage(frame, "WindowFrame").raycastTarget = true;

    GameObject& multiplier = B::LabelledButton(panel, MULTIPLIER, "ButtonYellow", B::TOP_RIGHT,
                                               MULTIPLIER_SIZE, MULTIPLIER_POSITION);
    auto& script = multiplier.AddComponent<ButtonShopMultiplier>();
    script.label_ = B::ButtonLabel(multiplier);
    script.label_->color = B::DARK;
    script.SetMultiplier(1);
    OnClick(multiplier, [self = platform::Ref<ButtonShopMultiplier>(script)] {
        if (self) {
            self->OnClick();
        }
    });

    GameObject& list = BottomBand(panel, SHOP_LIST, LIST_HEIGHT, BANNER_STRIP, LIST_INSET);
    list.AddComponent<platform::ScrollView>();
    GameObject& content = ListContent(list, SHOP_CONTENT, 0.0f);
    auto& shop = content.AddComponent<ItemShop>();
    shop.panelShopItem_ = std::make_shared<const platform::ObjectTemplate>(&ShopTemplates::ShopRow);
    shop.contentLayout_ = content;
    return shop;
}

void ShopTemplates::Register(WindowPrefabs& prefabs) {
    prefabs.Register<WindowItem>(&ShopTemplates::ItemWindow);
    prefabs.Register<WindowItemShort>(&ShopTemplates::ItemWindowShort);
}

GameObject& ShopTemplates::ShopRow(platform::Scene& scene, GameObject* parent) {
    GameObject& row = scene.CreateInterfaceObject(ROW, parent);
    row.GetRectTransform()->SetFixed(B::TOP, ROW_SIZE);
    // The whole row is a button that opens the item's window.
    row.AddComponent<platform::Button>();
    auto& panel = row.AddComponent<PanelShopItem>();

    GameObject& content = B::Stretched(row, "Content");
    panel.content_ = content;
    B::AddImage(B::Stretched(content, "Background"), "Panel");

    GameObject& iconFrame = B::Element(content, "IconFrame", B::LEFT, ICON_FRAME_SIZE,
                                       {12.0f + ICON_FRAME_SIZE.x * 0.5f, 0.0f});
    B::AddImage(iconFrame, "PanelInset");
    GameObject& icon = B::Element(iconFrame, "Icon", B::CENTER, ICON_SIZE);
    icon.AddComponent<platform::Image>().raycastTarget = false;
    panel.iconImage_ = icon;
    panel.maskTexture_ = GameAtlas::Get().Get("PanelInset");

    // The rank badge sits on the icon frame's lower right corner, inside the row.
    GameObject& rank = B::Element(iconFrame, "PanelRank", {1.0f, 0.0f}, RANK_SIZE,
                                  {-RANK_SIZE.x * 0.35f, RANK_SIZE.y * 0.35f});
    B::AddImage(rank, "StarFull");
    B::Label(rank, "RankLabel", B::CENTER, RANK_SIZE * 0.6f, {0.0f, -2.0f}, 34.0f, B::DARK, true);
    rank.SetActive(false);
    panel.panelRank_ = rank;

    GameObject& description =
        B::Element(content, "LabelDescription", B::CENTER, DESCRIPTION_SIZE, DESCRIPTION_POSITION);
    B::AddLabel(description, DESCRIPTION_FONT).alignment = platform::Text::Alignment::Left;
    panel.labelDescription_ = description;

    GameObject& buy =
        B::Element(content, "ButtonBuy", B::RIGHT, BUY_SIZE, {-12.0f - BUY_SIZE.x * 0.5f, 0.0f});
    B::AddButton(buy, "ButtonGreen");
    GameObject& currency =
        B::Element(buy, "IconCurrency", B::LEFT, BUY_CURRENCY_SIZE, {44.0f, 4.0f});
    B::AddImage(currency, "Coin");
    panel.iconButton_ = currency;
    B::Label(buy, "Label", B::CENTER, {124.0f, 76.0f}, {36.0f, 4.0f}, PRICE_FONT,
             platform::Color::White(), true);
    panel.buttonBuy_ = buy;

    panel.buttonShopAbilityPrefab_ =
        std::make_shared<const platform::ObjectTemplate>(&ShopTemplates::ShopAbilityButton);
    return row;
}

GameObject& ShopTemplates::ShopAbilityButton(platform::Scene& scene, GameObject* parent) {
    GameObject& button = scene.CreateInterfaceObject("ButtonShopAbility", parent);
    button.GetRectTransform()->SetFixed(ABILITY_ANCHOR, ABILITY_SIZE);
    // No press scaling: the row draws these buttons at three quarters of their size.
    B::AddImage(button, "ButtonRound").raycastTarget = true;
    button.AddComponent<platform::Button>();
    auto& script = button.AddComponent<ButtonShopAbilityScript>();
    script.borderImage_ = button;
    GameObject& icon = B::Element(button, "Icon", B::CENTER, ABILITY_ICON_SIZE);
    icon.AddComponent<platform::Image>().raycastTarget = false;
    script.icon_ = icon;
    script.soundBuy_ = {std::string(SoundClips::BuyAbility)};
    return button;
}

GameObject& ShopTemplates::ItemWindow(platform::Scene& scene, GameObject* parent) {
    ItemWindowParts parts = ItemWindowFrame(scene, parent, "WindowItem", ITEM_FRAME_SIZE);
    auto& window = parts.root.AddComponent<WindowItem>();

    GameObject& ribbon =
        B::Element(parts.frame, "TitlePlate", B::TOP, {760.0f, 150.0f}, {0.0f, 10.0f});
    B::AddImage(ribbon, "Ribbon");
    window.textLevel_ = B::Label(ribbon, "TextLevel", B::CENTER, {520.0f, 90.0f}, {0.0f, 6.0f},
                                 58.0f, B::CREAM, true);

    window.iconItem_ = ItemPicture(parts.frame, B::TOP_LEFT, {380.0f, 380.0f}, {250.0f, -340.0f});
    const Vector2 statSize{420.0f, 80.0f};
    window.textDamage_ =
        LeftLabel(parts.frame, "TextDamage", B::TOP_LEFT, statSize, {700.0f, -230.0f}, STAT_FONT);
    window.textRank_ =
        LeftLabel(parts.frame, "TextRank", B::TOP_LEFT, statSize, {700.0f, -330.0f}, STAT_FONT);
    window.textBonusRankDamage_ = LeftLabel(parts.frame, "TextBonusRankDamage", B::TOP_LEFT,
                                            statSize, {700.0f, -430.0f}, STAT_FONT, B::GOLD, true);

    GameObject& list = B::Element(parts.frame, "AbilitiesList", B::BOTTOM, ABILITY_LIST_SIZE,
                                  {0.0f, 40.0f + ABILITY_LIST_SIZE.y * 0.5f});
    B::AddImage(list, "PanelInset");
    list.AddComponent<platform::ScrollView>();
    const float contentHeight =
        static_cast<float>(ABILITY_PANELS) * WindowItem::PANEL_STEP * ABILITY_PANEL_SIZE.y;
    window.scrollPanelItems_ = ListContent(list, "AbilitiesContent", contentHeight);
    window.panelItemAbility_ =
        std::make_shared<const platform::ObjectTemplate>(&ShopTemplates::ItemAbilityPanel);
    return parts.root;
}

GameObject& ShopTemplates::ItemWindowShort(platform::Scene& scene, GameObject* parent) {
    ItemWindowParts parts = ItemWindowFrame(scene, parent, "WindowItemShort", SHORT_FRAME_SIZE);
    auto& window = parts.root.AddComponent<WindowItemShort>();
    window.iconItem_ = ItemPicture(parts.frame, B::CENTER, {560.0f, 560.0f}, {0.0f, -20.0f});
    return parts.root;
}

GameObject& ShopTemplates::ItemAbilityPanel(platform::Scene& scene, GameObject* parent) {
    GameObject& panel = scene.CreateInterfaceObject("PanelItemAbility", parent);
    panel.GetRectTransform()->SetFixed(B::TOP, ABILITY_PANEL_SIZE);
    B::AddImage(panel, "Panel");
    auto& script = panel.AddComponent<PanelItemAbility>();

    GameObject& iconFrame =
        B::Element(panel, "IconFrame", B::LEFT, {124.0f, 124.0f}, {78.0f, 0.0f});
    B::AddImage(iconFrame, "PanelInset");
    GameObject& icon = B::Element(iconFrame, "Icon", B::CENTER, {104.0f, 104.0f});
    icon.AddComponent<platform::Image>().raycastTarget = false;
    script.icon_ = icon;

    platform::Text& description =
        LeftLabel(panel, "TextDescription", B::LEFT, {440.0f, 130.0f}, {380.0f, 0.0f}, 36.0f);
    // Longer descriptions wrap at their box instead of shrinking to one line.
    description.bestFit = false;
    script.textDescription_ = description.GetGameObject();

    GameObject& buy = B::LabelledButton(panel, "ButtonBuy", "ButtonGreen", B::RIGHT,
                                        {230.0f, 110.0f}, {-16.0f - 115.0f, 0.0f});
    script.buttonBuy_ = buy;
    return panel;
}

} // namespace tapquest
