#pragma once

#include "game/GameEventRouter.h"
#include "platform/Component.h"

namespace tapquest {

// The game controller's late step alone: test scenes without a running controller hand the
// frame's game events on here, as the game does after every component's update.
class EventStep : public platform::Component {
public:
    void Awake() override { WantLateUpdate(); }
    void LateUpdate() override { GameEventRouter::DrainFrame(); }
};

} // namespace tapquest
