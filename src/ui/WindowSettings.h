#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sprite.h"

namespace platform {
class GameObject;
class Text;
} // namespace platform

namespace tapquest {

class GameSound;

// The settings window: the sound switch, whose picture follows the sound player's volume, and
// the credits button.
class WindowSettings : public platform::Component {
public:
    // Nothing to hand in: the window fills itself in when it starts.
    void Initialize() {}
    // Looks up the sound player and writes the captions.
    void Start() override;
    // Shows the sound switch as the volume stands now.
    void Update() override;

    // Switches the sound on or off; without a sound player the failure is logged.
    void OnClickSwitchVolume();
    // Opens the credits in a text window above this one.
    void ShowWindowAuthors();

    // The sound switch; its image shows one of the two sprites.
    platform::Ref<platform::GameObject> buttonSound_;
    platform::Sprite spriteSoundOn_;
    platform::Sprite spriteSoundOff_;
    platform::Ref<platform::Text> labelAuthors_;
    platform::Ref<platform::Text> labelSettings_;
    platform::Ref<GameSound> gameSound_;
};

} // namespace tapquest
