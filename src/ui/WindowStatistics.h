#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

#include <array>
#include <cstddef>
#include <string>

namespace platform {
class Text;
}

namespace tapquest {

class PlayerData;

// The statistics window, opened from the settings: the highest level ever reached, the souls
// the player has, and the eight stored statistics, one row each with its name and its value
// (amounts written as the game writes large numbers). The values follow the game while the
// window is open, as the allies fight on behind it.
class WindowStatistics : public platform::Component {
public:
    // The rows, top to bottom: the highest level, the reincarnations, the souls held and
    // earned, then what the player did.
    static constexpr std::size_t ROW_COUNT = 10;

    // Nothing to hand in: the window reads the player data itself.
    void Initialize() {}
    // Writes the title, the row names and the values.
    void Start() override;
    // Rewrites the values that changed.
    void Update() override;

    // Scene data, set by the window's template.
    platform::Ref<platform::Text> title_;
    std::array<platform::Ref<platform::Text>, ROW_COUNT> names_;
    std::array<platform::Ref<platform::Text>, ROW_COUNT> values_;

private:
    // The value of row `row` as the window shows it.
    static std::string ValueText(const PlayerData& player, std::size_t row);
};

} // namespace tapquest
