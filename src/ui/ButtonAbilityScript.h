#pragma once

#include "platform/CachedComponent.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/ObjectTemplate.h"

namespace platform {
class GameObject;
class Image;
class Text;
} // namespace platform

namespace tapquest {

class PanelActivateAbilityScript;
class PlayerAbility;

// One button of the ability column on the main screen: it shows its timed ability's icon and,
// on its label, the level that unlocks it, the seconds the boost still runs or the seconds of
// cooldown left. A tap opens the ability's activation panel. It also keeps its ability's state
// current, since the ability ends its boost only when asked every frame.
class ButtonAbilityScript : public platform::Component {
public:
    // Has the button's own click open the activation panel.
    void Start() override;
    void Update() override;

    // Binds the button to `ability` and shows its icon. The game controller calls it at start-up
    // and again after a reincarnation; a locked look already drawn is kept.
    void Initialize(PlayerAbility& ability);
    // The button's click: replaces any open activation panel with one for this ability, and
    // returns it (null when the button has no panel template).
    PanelActivateAbilityScript* OnClickAbility();

    // The ability shown, or null before Initialize.
    PlayerAbility* GetPlayerAbility() const { return playerAbility_; }

    // Scene data, set by the button's template.
    platform::Ref<platform::Text> label_;
    platform::Ref<platform::GameObject> icon_;
    platform::ObjectTemplate panelActivateAbility_;

private:
    // The image on the button's own object, which the locked look fades.
    platform::Image* OwnImage() const;

    // The ability belongs to the player data, which outlives the scene's buttons; its storage
    // never moves, even when the progress is loaded again (PlayerAbilities).
    PlayerAbility* playerAbility_ = nullptr;
    bool cached_unlocked_ = false;
    mutable platform::CachedComponent<platform::Image> ownImage_;
};

} // namespace tapquest
