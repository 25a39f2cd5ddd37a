#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

#include <optional>
#include <tuple>

namespace platform {
class GameObject;
class Text;
} // namespace platform

namespace tapquest {

// The level panel: the localized "Level" caption, the wave counter (or the boss word), a
// pulsing marker shown while the player stands below the highest level reached, and the two
// buttons that step one level back or forward within what has been reached.
class PanelLevelScript : public platform::Component {
public:
    // Starts the marker's endless pulse.
    void Start() override;
    // Rewrites the captions and shows or hides the marker.
    void Update() override;

    // One level back, unless at level 0; plays the click sound.
    void OnButtonBackClicked();
    // One level forward, unless at the highest level reached; plays the click sound.
    void OnButtonForwardClicked();

    platform::Ref<platform::Text> labelWave_;
    platform::Ref<platform::Text> labelLevel_;
    platform::Ref<platform::GameObject> indicatorLastLevel_;

private:
    // Moves the game to `level` through the scene's game controller, then clicks.
    void GoToLevel(int level);

    // What the wave counter was last written from (a boss level, the wave, the waves in a
    // level), so its text is made only when one of them changes.
    std::optional<std::tuple<bool, int, int>> shownWave_;
};

} // namespace tapquest
