#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sprite.h"

namespace platform {
class GameObject;
}

namespace tapquest {

class ItemShop;

// One tab button of the item shop. It shows its tab's icon, rises above the other tabs while
// its tab is shown, and a click builds its tab afresh.
class ButtonShopTabScript : public platform::Component {
public:
    // The shown tab rises by this share of the button's height; its icon sits lower on it.
    static constexpr float RAISE = 0.3f;

    // Remembers the resting height, finds the shop and shows the tab's icon.
    void Start() override;
    // Raises the button of the tab shown and lowers the others.
    void Update() override;
    // Bound to the button: builds this tab (even when it is shown already) with the opening
    // sound.
    void OnClick();

    // Scene data, set by the shop template.
    int itemShopState_ = 0;
    platform::Sprite spriteStateWeapons_;
    platform::Sprite spriteStateSupport_;
    platform::Sprite spriteStateSouls_;
    platform::Ref<platform::GameObject> icon_;

    float startY_ = 0.0f;

private:
    void ShowIcon();

    platform::Ref<ItemShop> itemShop_;
};

} // namespace tapquest
