#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

#include <string>

namespace platform {
class GameObject;
class Text;
} // namespace platform

namespace tapquest {

class PlayerItem;

// The window that announces one gacha result: an item's rank before and after the award and
// the damage it gains, with the item's picture lighting up. It plays the result sound once,
// when it first shows; the window manager shows the results of one award one after another.
class WindowGachaGainScript : public platform::Component {
public:
    // Damage gained per rank, in percent.
    static constexpr int BONUS_DAMAGE_PERCENT_PER_RANK = 20;

    // Fills the window in for `playerItem` gaining `plusRank` ranks from `rankBefore`. The
    // window is made once the award is paid, so the rank it had comes with it.
    void Initialize(PlayerItem& playerItem, int plusRank, int rankBefore);
    // The same before the rank is raised: the item's rank is still the old one.
    void Initialize(PlayerItem& playerItem, int plusRank);
    // Shows the extra line of an award, such as a first-win bonus; a window without the line's
    // frame or label logs the problem and shows the rest.
    void SetAdditionalText(const std::string& text);
    void Update() override;

    // Scene data, set by the window's template.
    platform::Ref<platform::GameObject> gachaFrame_;
    platform::Ref<platform::GameObject> additionalTextFrame_;
    platform::Ref<platform::Text> textRankFrom_;
    platform::Ref<platform::Text> textRankTo_;
    platform::Ref<platform::Text> textBonusDamage_;

    // The item whose rank rises; it belongs to the player data, which outlives the window.
    PlayerItem* playerItem_ = nullptr;
    int plusRank_ = 0;
    bool playedSound_ = false;
};

} // namespace tapquest
