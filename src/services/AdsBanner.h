#pragma once

#include "platform/Component.h"

namespace tapquest {

// The scene's sticky banner: requested once, when the component starts, at the bottom centre
// of the screen as wide as the safe area. One in the game scene.
class AdsBanner : public platform::Component {
public:
    void Start() override;

    // Asks the engine's ad service for the banner with the banner ad unit of the settings.
    void RequestStickyBanner();
    // The safe area's width in density-independent pixels, the unit banner sizes are given in.
    int GetScreenWidthDp() const;
};

} // namespace tapquest
