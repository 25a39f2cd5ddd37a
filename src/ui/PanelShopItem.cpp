#include "ui/PanelShopItem.h"

#include "battle/GameSound.h"
#include "content/GameAtlas.h"
#include "economy/PlayerItem.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "player/Currency.h"
#include "player/PlayerData.h"
#include "player/Tools.h"
#include "player/Vocab.h"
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

std::string FloatText(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

platform::Text* LabelOf(const platform::Ref<platform::GameObject>& object) {
    return object ? object->GetComponentInChildren<platform::Text>(true) : nullptr;
}

} // namespace

void PanelShopItem::Initialize(PlayerItem& item) {
    _Item = &item;
    if (_IconButton) {
        if (auto* currency = _IconButton->GetComponent<platform::Image>()) {
            currency->sprite = Currency::GetCurrencySprite(item.GetCurrency());
        }
    }
    const float rowWidth = GetGameObject().GetRectTransform()->Size().x;
    std::vector<ItemAbility>& abilities = item.GetItemAbilities();
    for (std::size_t i = 0; i < abilities.size() && _ButtonShopAbilityPrefab; ++i) {
        platform::GameObject& button =
            GetScene().Instantiate(_ButtonShopAbilityPrefab, &GetGameObject());
        if (auto* script = button.GetComponent<ButtonShopAbilityScript>()) {
            script->Initialize(*this, abilities[i]);
        }
        platform::RectTransform& rect = *button.GetRectTransform();
        rect.localScale = rect.localScale * ABILITY_BUTTON_SCALE;
        rect.anchoredPosition = {rect.Size().x * static_cast<float>(i) * ABILITY_BUTTON_STEP -
                                     rowWidth * ABILITY_BUTTON_OFFSET,
                                 0.0f};
    }
    if (platform::Image* icon = IconImage()) {
        icon->sprite = ItemPictures::GetIcon(item);
        _MaterialMask = std::make_shared<platform::Material>(_ShaderMask);
        icon->material = _MaterialMask;
        _MaterialMask->SetTexture(MASK_TEXTURE, _MaskTexture);
        platform::Log::Write(ApplyFractions());
    }
    if (abilities.empty() && _LabelDescription) {
        // The description takes the room the ability buttons would have had; its left edge
        // stays where it was.
        platform::RectTransform& rect = *_LabelDescription->GetRectTransform();
        const float width = rect.Size().x;
        rect.sizeDelta.x += width;
        rect.anchoredPosition.x += 2.0f * width / 4.0f;
    }
}

void PanelShopItem::SetItemShop(ItemShop& shop) {
    _ItemShop = shop;
}

void PanelShopItem::Start() {
    const platform::Ref<PanelShopItem> self(this);
    if (_ButtonBuy) {
        if (auto* buy = _ButtonBuy->GetComponent<platform::Button>()) {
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
    _ButtonShopMultiplier = _ItemShop ? _ItemShop->GetButtonShopMultiplier()
                                      : GetScene().FindObjectOfType<ButtonShopMultiplier>(true);
}

void PanelShopItem::Update() {
    if (_Item == nullptr) {
        return;
    }
    UpdateCurrentShopMultiplier();
    UpdateLabels();
    UpdateInteractableState();
    UpdatePanelRank();
    UpdateVisibility();
}

int PanelShopItem::LevelsToBuy() const {
    return _Item->LimitLevelsToBuy(_CurrentShopMultiplier);
}

double PanelShopItem::CalculateCurrentCost() {
    if (_Item == nullptr) {
        return 0.0;
    }
    const int level = _Item->GetLevel();
    if (level != __cachedItemLevel || _CurrentShopMultiplier != __cachedShopMultiplier) {
        __cachedCost = _Item->CalculateCostOfLevels(level, LevelsToBuy());
        __cachedItemLevel = level;
        __cachedShopMultiplier = _CurrentShopMultiplier;
    }
    return __cachedCost;
}

void PanelShopItem::OnClickBuy() {
    if (_Item == nullptr) {
        return;
    }
    PlayerData& player = PlayerData::Get();
    const int currency = _Item->GetCurrency();
    const double cost = CalculateCurrentCost();
    if (player.GetCurrency(currency) < cost || _Item->IsAtMaxLevel()) {
        return;
    }
    player.RemoveCurrency(currency, cost);
    try {
        if (auto* sound = GetScene().FindObjectOfType<GameSound>()) {
            if (currency == PlayerItem::CURRENCY_CRYSTALS) {
                sound->PlaySound(sound->_SoundBuyByCrystals);
            } else {
                sound->PlaySound(sound->_SoundBuyByCoins, 0.5f);
            }
        }
    } catch (const std::exception& error) {
        platform::Log::Write(std::string("Buy sound error ") + error.what());
    }
    _Item->IncreaseLevels(LevelsToBuy());
    if (_ItemShop) {
        _ItemShop->OnItemBought(*_Item);
    }
    UpdateLabels();
}

void PanelShopItem::AddWindowItem() {
    if (_Item == nullptr) {
        return;
    }
    const int type = _Item->GetItemType();
    if (type == PlayerItem::TYPE_ATTACK || type == PlayerItem::TYPE_AUTO_ATTACK) {
        WindowGui::Get().CreateWindowItem(*_Item);
    } else {
        WindowGui::Get().CreateWindowItemShort(*_Item);
    }
}

void PanelShopItem::UpdateCurrentShopMultiplier() {
    if (_ButtonShopMultiplier) {
        _CurrentShopMultiplier = _ButtonShopMultiplier->GetCurrentMultiplier();
    }
}

void PanelShopItem::UpdateLabels() {
    if (_Item == nullptr) {
        return;
    }
    // The level line is kept current at the maximum level too, or the row would go on showing
    // the level before the last purchase.
    const int level = _Item->GetLevel();
    std::string description = _Item->GetDescription();
    if (level != __cached_level || description != __cached_description) {
        if (platform::Text* label = LabelOf(_LabelDescription)) {
            label->SetText(Vocab::GetString("Lvl") + ". " + std::to_string(level) + "\n" +
                           description);
        }
        __cached_level = level;
        __cached_description = std::move(description);
    }
    if (_Item->IsAtMaxLevel()) {
        SetBuyInteractable(false);
        SetBuyLabel(Vocab::GetString("Max"));
        // Should the item drop below its maximum again (an imported save), the price is
        // written afresh.
        __cachedCostLabel = -1.0;
        return;
    }
    const double cost = CalculateCurrentCost();
    if (cost != __cachedCostLabel) {
        SetBuyLabel(Tools::NumberToString(cost));
        __cachedCostLabel = cost;
    }
}

void PanelShopItem::UpdateInteractableState() {
    if (_Item == nullptr || _Item->IsAtMaxLevel()) {
        return;
    }
    SetBuyInteractable(PlayerData::Get().GetCurrency(_Item->GetCurrency()) >=
                       CalculateCurrentCost());
}

void PanelShopItem::UpdatePanelRank() {
    if (_Item == nullptr || !_PanelRank) {
        return;
    }
    const int rank = _Item->GetRank();
    if (rank <= 0) {
        _PanelRank->SetActive(false);
        return;
    }
    _PanelRank->SetActive(true);
    if (rank != __cached_rank) {
        __cached_rank = rank;
        if (platform::Text* label = LabelOf(_PanelRank)) {
            label->SetText(std::to_string(rank));
        }
    }
}

void PanelShopItem::UpdateVisibility() {
    platform::GameObject* icon = _IconImage.Get();
    if (icon == nullptr) {
        return;
    }
    // Window pixels count down from the top; the band is measured up from the bottom.
    const float screenHeight = static_cast<float>(GetScene().GetScreen().Height());
    const float y = screenHeight - icon->GetTransform().Position().y;
    const bool visible = y > BAND_BOTTOM * screenHeight && y < BAND_TOP * screenHeight;
    if (_Content) {
        _Content->SetActive(visible);
    }
    platform::Image* image = IconImage();
    if (visible) {
        if (!__cached_material) {
            platform::Log::Write("CACHE VISIBLE");
            __cached_material = true;
            if (image != nullptr) {
                image->material = _MaterialMask;
                platform::Log::Write("UV " + ApplyFractions());
            }
        }
        return;
    }
    if (__cached_material) {
        platform::Log::Write("CACHE INVISIBLE");
    }
    __cached_material = false;
    if (image != nullptr) {
        image->material.reset();
    }
}

int PanelShopItem::GetItemLevel() const {
    return _Item != nullptr ? _Item->GetLevel() : 0;
}

platform::Image* PanelShopItem::IconImage() const {
    return _IconImage ? _IconImage->GetComponent<platform::Image>() : nullptr;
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
    if (!fractions || !_MaterialMask) {
        return {};
    }
    std::string line;
    for (std::size_t i = 0; i < fractions->size(); ++i) {
        _MaterialMask->SetFloat(UV_NAMES[i], (*fractions)[i]);
        if (i > 0) {
            line += ' ';
        }
        line += FloatText((*fractions)[i]);
    }
    return line;
}

void PanelShopItem::SetBuyLabel(const std::string& text) {
    if (platform::Text* label = LabelOf(_ButtonBuy)) {
        label->SetText(text);
    }
}

void PanelShopItem::SetBuyInteractable(bool interactable) {
    if (_ButtonBuy) {
        if (auto* button = _ButtonBuy->GetComponent<platform::Button>()) {
            button->interactable = interactable;
        }
    }
}

} // namespace tapquest
