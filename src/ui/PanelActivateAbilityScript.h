#pragma once

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
class Text;
} // namespace platform

namespace tapquest {

class GameSound;
class PlayerAbility;

// The small panel a tap on an ability button opens: the ability's description with its duration
// and cooldown (or what unlocks it) and an activate button. It closes when the ability is
// activated, when its close button is pressed, or when the player presses anywhere outside
// the activate button.
class PanelActivateAbilityScript : public platform::Component {
public:
    // Called right after the panel is created: fills it in for `playerAbility`, wires its
    // buttons and places it across the screen at the height of the pointer.
    void Initialize(PlayerAbility& playerAbility);
    // The activate button takes clicks only if the ability could be activated when the panel
    // came up; a cooldown ending while it is open does not change that.
    void Start() override;
    void Update() override;

    // The activate button's click: starts the ability if it is unlocked and ready, and closes
    // the panel; otherwise nothing happens.
    void ActivateAbility();
    // Closes the panel without a sound (its close button).
    void Close();
    // Centres the panel across the screen at the window pixel height `y`.
    void PlaceAtHeight(float y);

    // The ability shown, or null before Initialize.
    PlayerAbility* GetPlayerAbility() const { return playerAbility_; }

    // Scene data, set by the panel's template. The activate button has a label among its
    // children.
    platform::Ref<platform::GameObject> buttonActivateAbility_;
    platform::Ref<platform::GameObject> buttonClose_;
    platform::Ref<platform::Text> textAbilityDescription_;

private:
    // Plays the sound player's `clip`, if there is a sound player; a failure is logged and
    // does not stop the caller.
    void PlaySoundGuarded(platform::AudioClip GameSound::*clip);
    platform::Text* ActivateLabel() const;

    // One of the player data's abilities, whose storage never moves (PlayerAbilities).
    PlayerAbility* playerAbility_ = nullptr;
    platform::Ref<GameSound> gameSound_;
};

} // namespace tapquest
