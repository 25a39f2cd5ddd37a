#pragma once

#include "core/GameEvents.h"

namespace tapquest {

class Logic;

// Hands the frame's game events to those who act on them: the game controller restarts the
// screen and changes levels, the window manager opens reward and gacha windows, the services
// send analytics, show the interstitial and run the store review. A failing event is logged
// and the rest still go out.
class GameEventRouter {
public:
    // Drains the session's queue; the game controller calls it at its late step.
    static void DrainFrame();

private:
    static void Handle(const GameEvents::Reincarnated& event);
    static void Handle(const GameEvents::GachaGain& event);
    static void Handle(const GameEvents::RewardToShow& event);
    static void Handle(const GameEvents::ReviewWanted& event);
    static void Handle(const GameEvents::AnalyticsEvent& event);
    static void Handle(const GameEvents::InterstitialWanted& event);
    static void Handle(const GameEvents::LevelChosen& event);
    static void Handle(const GameEvents::PlayerDataLoaded& event);
    // The scene's game controller; std::logic_error when there is none.
    static Logic& Controller();
};

} // namespace tapquest
