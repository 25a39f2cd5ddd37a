#pragma once

#include "platform/Object.h"
#include "platform/ObjectTemplate.h"
#include "ui/WindowItemShort.h"

#include <memory>
#include <string>

namespace platform {
class GameObject;
class Text;
} // namespace platform

namespace tapquest {

class PlayerItem;

// The full item window of the click weapon and the automatic-attack items: the breathing large
// picture, the item's level, damage, rank and rank bonus, and a list of its item abilities,
// each with its own buy button.
class WindowItem : public WindowItemShort {
public:
    // Ability panels stand this share of a panel's height apart, gap included.
    static constexpr float PANEL_STEP = 1.005f;
    // Ability panels sit this many units left of the list's middle.
    static constexpr float PANEL_X = -3.0f;

    // Picture, the four statistic lines and one panel per item ability, in the item's order.
    void Initialize(PlayerItem& item) override;

    // "+", the bonus damage of the item's rank as a percentage, "%" (rank 2: "+40%").
    static std::string RankBonusText(int rank);

    // Scene data, set by the window template.
    std::shared_ptr<const platform::ObjectTemplate> panelItemAbility_;
    platform::Ref<platform::GameObject> scrollPanelItems_;
    platform::Ref<platform::Text> textLevel_;
    platform::Ref<platform::Text> textDamage_;
    platform::Ref<platform::Text> textRank_;
    platform::Ref<platform::Text> textBonusRankDamage_;

private:
    void AddAbilityPanels(PlayerItem& item);
};

} // namespace tapquest
