/*
 * Binds one PlayerItem to a shop row and keeps the row in step with it by polling. Initialize must
 * come first, since until then item_ is null and the per-frame work and clicks return at once.
 * Update takes the multiplier, from which the level count and the price follow, and the labels,
 * the buy state and a purchase all use that one cached price. The icon's material is owned by the
 * row and is attached to the image only while the icon lies within the visible band.
 */
#include "ui/PanelShopItem.h"

#include "battle/GameSound.h"
#include "core/GameAtlas.h"
#include "core/Tools.h"
#include "core/Vocab.h"
#include "economy/PlayerItem.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/portable/FloatChars.h"
#include "player/Currency.h"
#include "player/PlayerData.h"
#include "ui/ButtonShopAbilityScript.h"
#include "ui/ButtonShopMultiplier.h"
#include "ui/ItemPictures.h"
#include "ui/ItemShop.h"
#include "ui/WindowGui.h"

#include <charconv>
#include <exception>

namespace tapquest {

namespace {

// Ability buttons are drawn at this share of their template's size.
constexpr float ABILITY_BUTTON_SCALE = 0.75f;
// Each ability button stands this share of its width right of the one before.
constexpr float ABILITY_BUTTON_STEP = 0.8f;
// The first ability button stands this share of the row's width left of its anchor.
constexpr float ABILITY_BUTTON_OFFSET = 0.1f;
// The visible band, in shares of the screen height measured up from the bottom edge: from a
// little below the bottom to the middle of the screen.
constexpr float BAND_BOTTOM = -0.05f;
constexpr float BAND_TOP = 0.5f;

// ToChars reports the end of what it wrote through result.ptr, so the string is built from that
// range and needs no terminator in the buffer.
std::string FloatText(float value) {
    char text[32];
    const auto result = platform::FloatChars::ToChars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Gives null for an unset reference as well as for an object without a text, so callers need a
// single check.
platform::Text* LabelOf(const platform::Ref<platform::GameObject>& object) {
    return object ? object->GetComponentInChildren<platform::Text>(true) : nullptr;
}

} // namespace

// The row keeps a plain pointer to the item and hands out references to its abilities, so the item
// must outlive the row and its ability list must stay in place.
void PanelShopItem::Initialize(PlayerItem& item) {
    item_ = &item;
    if (iconButton_) {
        if (auto* currency = iconButton_->GetComponent<platform::Image>()) {
            currency->sprite = Currency::GetCurrencySprite(item.GetCurrency());
        }
    }
    const float rowWidth = GetGameObject().GetRectTransform()->Size().x;
    std::vector<ItemAbility>& abilities = item.GetItemAbilities();
    for (std::size_t i = 0; i < abilities.size() && buttonShopAbilityPrefab_; ++i) {
        platform::GameObject& button =
            GetScene().Instantiate(buttonShopAbilityPrefab_, &GetGameObject());
        if (auto* script = button.GetComponent<ButtonShopAbilityScript>()) {
            script->Initialize(*this, abilities[i]);
        }
        platform::RectTransform& rect = *button.GetRectTransform();
        rect.localScale = rect.localScale * ABILITY_BUTTON_SCALE;
        // With a button width of 100 and a row width of 500, the third button (i = 2) stands at
        // 100 * 2 * 0.8 - 500 * 0.1 = 110.
        rect.anchoredPosition = {rect.Size().x * static_cast<float>(i) * ABILITY_BUTTON_STEP -
                                     rowWidth * ABILITY_BUTTON_OFFSET,
                                 0.0f};
    }
    if (platform::Image* icon = IconImage()) {
        // The order matters: ApplyFractions finds the atlas entry by the sprite's name and writes
        // into materialMask_, so both must be set before it is called.
        icon->sprite = ItemPictures::GetIcon(item);
        materialMask_ = std::make_shared<platform::Material>(shaderMask_);
        icon->material = materialMask_;
        materialMask_->SetTexture(MASK_TEXTURE, maskTexture_);
        platform::Log::Write(ApplyFractions());
    }
    if (abilities.empty() && labelDescription_) {
        // The description takes the room the ability buttons would have had; its left edge
        // stays where it was.
        platform::RectTransform& rect = *labelDescription_->GetRectTransform();
        // The width is read before sizeDelta changes. A label 200 wide grows by 200 and moves
        // right by 2 * 200 / 4 = 100, half of what was added, which holds the left edge for a
        // centred pivot.
        const float width = rect.Size().x;
        rect.sizeDelta.x += width;
        rect.anchoredPosition.x += 2.0f * width / 4.0f;
    }
}

// Call this before Start, which looks up the multiplier button once, through the shop if there is
// one and by searching the scene otherwise. OnClickBuy reads the shop again at each purchase.
void PanelShopItem::SetItemShop(ItemShop& shop) {
    itemShop_ = shop;
}

void PanelShopItem::Start() {
    // Both listeners capture this Ref instead of the bare pointer, so a click that arrives after
    // the row is destroyed is ignored.
    const platform::Ref<PanelShopItem> self(this);
    if (buttonBuy_) {
        if (auto* buy = buttonBuy_->GetComponent<platform::Button>()) {
            buy->AddListener([self] {
                if (self) {
                    self->OnClickBuy();
                }
            });
        }
    }
    if (auto* row = GetGameObject().GetComponent<platform::Button>()) {
        row->AddListener([self] {
            if (self) {
                self->AddWindowItem();
            }
        });
    }
    buttonShopMultiplier_ = itemShop_ ? itemShop_->GetButtonShopMultiplier()
                                      : GetScene().FindObjectOfType<ButtonShopMultiplier>(true);
}

void PanelShopItem::Update() {
    if (item_ == nullptr) {
        return;
    }
    // The multiplier comes first because the price on the label and the comparison with the
    // player's currency both depend on it.
    UpdateCurrentShopMultiplier();
    UpdateLabels();
    UpdateInteractableState();
    UpdatePanelRank();
    UpdateVisibility();
}

// Needs a non-null item_; the callers check it.
int PanelShopItem::LevelsToBuy() const {
    return item_->LimitLevelsToBuy(currentShopMultiplier_);
}

double PanelShopItem::CalculateCurrentCost() {
    if (item_ == nullptr) {
        return 0.0;
    }
    const int level = item_->GetLevel();
    // Level and multiplier together are the key of the cached price. Both cached values start at
    // -1, which forces the calculation on first use.
    if (level != cachedItemLevel_ || currentShopMultiplier_ != cachedShopMultiplier_) {
        cachedCost_ = item_->CalculateCostOfLevels(level, LevelsToBuy());
        cachedItemLevel_ = level;
        cachedShopMultiplier_ = currentShopMultiplier_;
    }
    return cachedCost_;
}

void PanelShopItem::OnClickBuy() {
    if (item_ == nullptr) {
        return;
    }
    PlayerData& player = PlayerData::Get();
    const int currency = item_->GetCurrency();
    // The click does not refresh the multiplier, so the price and the number of levels both follow
    // from the value last stored by Update.
    const double cost = CalculateCurrentCost();
    if (player.GetCurrency(currency) < cost || item_->IsAtMaxLevel()) {
        return;
    }
    player.RemoveCurrency(currency, cost);
    // The currency is already taken at this point. A std::exception from the sound must not
    // escape, or the player would have paid without getting the levels.
    try {
        if (auto* sound = GetScene().FindObjectOfType<GameSound>()) {
            if (currency == PlayerItem::CURRENCY_CRYSTALS) {
                sound->PlaySound(sound->soundBuyByCrystals_);
            } else {
                sound->PlaySound(sound->soundBuyByCoins_, 0.5f);
            }
        }
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Buy sound error ") + error.what());
    }
    // LevelsToBuy is evaluated before the level rises, so it gives the count that the price was
    // calculated for.
    item_->IncreaseLevels(LevelsToBuy());
    if (itemShop_) {
        itemShop_->OnItemBought(*item_);
    }
    // Shows the new level and the next price at once instead of waiting for the next Update.
    UpdateLabels();
}

void PanelShopItem::AddWindowItem() {
    if (item_ == nullptr) {
        return;
    }
    const int type = item_->GetItemType();
    if (type == PlayerItem::TYPE_ATTACK || type == PlayerItem::TYPE_AUTO_ATTACK) {
        WindowGui::Get().CreateWindowItem(*item_);
    } else {
        WindowGui::Get().CreateWindowItemShort(*item_);
    }
}

void PanelShopItem::UpdateCurrentShopMultiplier() {
    // Without a multiplier button the last value stays, which is 1 unless something else has set
    // it.
    if (buttonShopMultiplier_) {
        currentShopMultiplier_ = buttonShopMultiplier_->GetCurrentMultiplier();
    }
}

void PanelShopItem::UpdateLabels() {
    if (item_ == nullptr) {
        return;
    }
    // The level line is kept current at the maximum level too, or the row would go on showing
    // the level before the last purchase.
    // The text is made only when its number changes, not every frame.
    const int level = item_->GetLevel();
    const std::optional<double> effect = item_->ShownEffect();
    // An item without a shown effect number gives this code nothing to compare, so its description
    // is rewritten on each call.
    if (level != cached_level_ || !effect || effect != cached_effect_) {
        if (platform::Text* label = LabelOf(labelDescription_)) {
            label->SetText(Vocab::GetString("Lvl") + ". " + std::to_string(level) + "\n" +
                           item_->GetDescription());
        }
        cached_level_ = level;
        cached_effect_ = effect;
    }
    if (item_->IsAtMaxLevel()) {
        // The button is switched off here because UpdateInteractableState returns early at the
        // maximum level and leaves it as it is.
        SetBuyInteractable(false);
        SetBuyLabel(Vocab::GetString("Max"));
        // Should the item drop below its maximum again (an imported save), the price is
        // written afresh.
        cachedCostLabel_ = -1.0;
        return;
    }
    const double cost = CalculateCurrentCost();
    if (cost != cachedCostLabel_) {
        SetBuyLabel(Tools::NumberToString(cost));
        cachedCostLabel_ = cost;
    }
}

void PanelShopItem::UpdateInteractableState() {
    if (item_ == nullptr || item_->IsAtMaxLevel()) {
        return;
    }
    // A balance equal to the price is enough, matching the test in OnClickBuy.
    SetBuyInteractable(PlayerData::Get().GetCurrency(item_->GetCurrency()) >=
                       CalculateCurrentCost());
}

void PanelShopItem::UpdatePanelRank() {
    if (item_ == nullptr || !panelRank_) {
        return;
    }
    const int rank = item_->GetRank();
    // Hiding the badge leaves cached_rank_ alone: the label still holds that rank's text, so it
    // needs no rewriting if the badge returns with the same rank.
    if (rank <= 0) {
        panelRank_->SetActive(false);
        return;
    }
    panelRank_->SetActive(true);
    if (rank != cached_rank_) {
        cached_rank_ = rank;
        if (platform::Text* label = LabelOf(panelRank_)) {
            label->SetText(std::to_string(rank));
        }
    }
}

void PanelShopItem::UpdateVisibility() {
    platform::GameObject* icon = iconImage_.Get();
    if (icon == nullptr) {
        return;
    }
    // Window pixels count down from the top; the band is measured up from the bottom.
    const float screenHeight = static_cast<float>(GetScene().GetScreen().Height());
    const float y = screenHeight - icon->GetTransform().Position().y;
    // On a screen 1000 high the band runs from -50 to 500. An icon at window y 700 is 300 above
    // the bottom and visible; one at 400 is 600 above it and hidden.
    const bool visible = y > BAND_BOTTOM * screenHeight && y < BAND_TOP * screenHeight;
    if (content_) {
        content_->SetActive(visible);
    }
    platform::Image* image = IconImage();
    if (visible) {
        // cached_material_ marks the change from hidden to visible, so the material is attached
        // and its fractions set once per entry into the band. It starts false, so the first
        // visible frame does this too.
        if (!cached_material_) {
            platform::Log::Write("CACHE VISIBLE");
            cached_material_ = true;
            if (image != nullptr) {
                image->material = materialMask_;
                platform::Log::Write("UV " + ApplyFractions());
            }
        }
        return;
    }
    if (cached_material_) {
        platform::Log::Write("CACHE INVISIBLE");
    }
    cached_material_ = false;
    if (image != nullptr) {
        // This drops only the image's share of the material. materialMask_ keeps it alive, so the
        // row can attach it again without building a new one.
        image->material.reset();
    }
}

int PanelShopItem::GetItemLevel() const {
    return item_ != nullptr ? item_->GetLevel() : 0;
}

platform::Image* PanelShopItem::IconImage() const {
    return iconImageComponent_.Of(iconImage_);
}

std::optional<std::array<float, 4>> PanelShopItem::IconFractions() const {
    const platform::Image* image = IconImage();
    if (image == nullptr || !image->sprite) {
        return std::nullopt;
    }
    const platform::SpriteAtlas& atlas = GameAtlas::Get();
    const platform::SpriteAtlas::Entry& entry = atlas.Find(image->sprite->name);
    const platform::SpriteAtlas::Page& page =
        atlas.Pages().at(static_cast<std::size_t>(entry.page));
    const float width = static_cast<float>(page.width);
    const float height = static_cast<float>(page.height);
    const platform::Rect& rect = entry.sprite.atlasRect;
    // Atlas rectangles count down from the page's top edge; v counts up from its bottom.
    return std::array<float, 4>{rect.x / width, (height - rect.y - rect.height) / height,
                                rect.width / width, rect.height / height};
}

std::string PanelShopItem::ApplyFractions() {
    const std::optional<std::array<float, 4>> fractions = IconFractions();
    // Without a sprite or a material nothing is set and the returned line is empty.
    if (!fractions || !materialMask_) {
        return {};
    }
    std::string line;
    for (std::size_t i = 0; i < fractions->size(); ++i) {
        // The order of the fractions must match UV_NAMES, as the two are paired by index.
        materialMask_->SetFloat(UV_NAMES[i], (*fractions)[i]);
        if (i > 0) {
            line += ' ';
        }
        line += FloatText((*fractions)[i]);
    }
    return line;
}

void PanelShopItem::SetBuyLabel(const std::string& text) {
    if (platform::Text* label = LabelOf(buttonBuy_)) {
        label->SetText(text);
    }
}

void PanelShopItem::SetBuyInteractable(bool interactable) {
    // Called on each frame, so the button component is taken through the cache instead of being
    // looked up anew.
    if (auto* button = buyButton_.Of(buttonBuy_)) {
        button->interactable = interactable;
    }
}

} // namespace tapquest
