/*
 * Checks that game events posted before or during a frame have taken effect by the end of that
 * frame, and that one failing event does not hold back the next. Each test posts events, directly
 * or through a component's update, runs a single frame and then looks at the windows on the
 * canvas.
 */
#include "game/GameEventRouter.h"

#include "core/GameEvents.h"
#include "core/ModalState.h"
#include "economy/PlayerItem.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "support/LogCapture.h"
#include "ui/UiFixture.h"
#include "ui/WindowGui.h"
#include "ui/WindowReward.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

// Reports a paid reward from its Update, as the enemy does on a first boss defeat.
class RewardPayer : public platform::Component {
public:
    bool pay = false;
    void Update() override {
        if (pay) {
            // Cleared before posting, so setting the flag once pays one reward however many frames
            // follow.
            pay = false;
            GameEvents::Post(GameEvents::RewardToShow{"Boss", PlayerItem::CURRENCY_CRYSTALS, 3});
        }
    }
};

struct GameEventRouterTest : UiFixture {
    RewardPayer* payer = nullptr;
    GameEventRouterTest() {
        Load([this](platform::Scene& scene) {
            payer = &scene.CreateObject("Payer").AddComponent<RewardPayer>();
        });
    }
    std::size_t Windows() { return WindowCanvas().Children().size(); }
};

TEST_F(GameEventRouterTest, WhatAComponentReportsDuringItsUpdateIsShownInTheSameFrame) {
    payer->pay = true;
    EXPECT_TRUE(ModalState::IsEmpty());
    Frame();
    // Stops the test here if no window opened, since front() on an empty list is undefined.
    ASSERT_EQ(Windows(), 1u);
    EXPECT_NE(WindowCanvas().Children().front()->GetComponent<WindowReward>(), nullptr);
    EXPECT_FALSE(ModalState::IsEmpty()) << "the rules see the window manager's answer";
}

TEST_F(GameEventRouterTest, AFailingEventIsLoggedAndTheOnesAfterItStillGoOut) {
    testsupport::LogCapture log;
    // No game controller runs in this scene to change the level.
    GameEvents::Post(GameEvents::LevelChosen{4});
    // Posted after the failing event on purpose: its window can open just if the hand-out goes on
    // past the error.
    GameEvents::Post(GameEvents::RewardToShow{"Video", PlayerItem::CURRENCY_CRYSTALS, 15});
    Frame();
    EXPECT_TRUE(log.Contains("Game event error no game controller"));
    EXPECT_EQ(Windows(), 1u);
}

} // namespace
} // namespace tapquest
