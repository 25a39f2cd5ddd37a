#include "ui/WindowItem.h"

#include "core/Tools.h"
#include "core/Vocab.h"
#include "economy/PlayerItem.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/PanelItemAbility.h"

namespace tapquest {

void WindowItem::Initialize(PlayerItem& item) {
    SetUpIcon(item);
    if (textLevel_) {
        textLevel_->SetText(Vocab::GetString("Level") + " " + std::to_string(item.GetLevel()));
    }
    if (textDamage_) {
        textDamage_->SetText(Vocab::GetString("Damage") + " " +
                             Tools::NumberToString(item.CalculateEffectValue()));
    }
    if (textRank_) {
        textRank_->SetText(Vocab::GetString("Rank") + " " + std::to_string(item.GetRank()));
    }
    if (textBonusRankDamage_) {
        textBonusRankDamage_->SetText(RankBonusText(item.GetRank()));
    }
    AddAbilityPanels(item);
}

std::string WindowItem::RankBonusText(int rank) {
    // Worked in single precision, as the rank's damage itself is, and written in the short
    // form of a single-precision number.
    const float percent =
        static_cast<float>(rank) * PlayerItem::DAMAGE_PER_RANK_INCREMENT_COEF * 100.0f;
    return "+" + Tools::FloatToShortString(percent) + "%";
}

void WindowItem::AddAbilityPanels(PlayerItem& item) {
    platform::GameObject* list = scrollPanelItems_.Get();
    if (list == nullptr || !panelItemAbility_) {
        return;
    }
    std::vector<ItemAbility>& abilities = item.GetItemAbilities();
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        platform::GameObject& panel = GetScene().Instantiate(panelItemAbility_, list);
        platform::RectTransform& rect = *panel.GetRectTransform();
        const float height = rect.Size().y;
        // Panels hang from the top of the list, which rests at the top of the visible area.
        rect.anchorMin = rect.anchorMax = {0.5f, 1.0f};
        rect.anchoredPosition = {PANEL_X, -(static_cast<float>(i) + 0.5f) * PANEL_STEP * height};
        if (auto* script = panel.GetComponent<PanelItemAbility>()) {
            script->Initialize(abilities[i]);
        }
    }
}

} // namespace tapquest
