#include "soak/SoakBot.h"

#include "app/HeadlessHost.h"
#include "economy/PlayerItem.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "ui/PanelLevelScript.h"
#include "ui/PanelShopItem.h"
#include "ui/WindowGui.h"
#include "ui/WindowScript.h"

#include <cmath>
#include <vector>

namespace tapquest {

namespace {

// How far the wall clock jumps: a cycle's worth forward or back, and the time away of a pause.
constexpr double CLOCK_STEP_SECONDS = 600.0;
constexpr double AWAY_SECONDS = 1800.0;

} // namespace

SoakBot::SoakBot(HeadlessHost& host, std::int64_t cycleFrames)
    : host_(host), cycleFrames_(cycleFrames), playFrames_(cycleFrames * 3 / 10) {}

void SoakBot::PlayFrame(std::int64_t frame) {
    const std::int64_t cycle = frame / cycleFrames_;
    const std::int64_t within = frame % cycleFrames_;
    // A night cycle keeps the window of the cycle before open all through.
    const bool night = cycle % NIGHT_EVERY == NIGHT_EVERY - 1;
    const bool playing = within < playFrames_ && !night;
    if (playing && within % CLOSE_EVERY == 0) {
        CloseWindows();
    } else if (within == playFrames_ && !night) {
        WindowGui::Get().CreateWindowSettings();
        ++windowsOpened_;
    } else if (within == (playFrames_ + cycleFrames_) / 2) {
        MoveClock(cycle);
    }
    if (playing && within % BUY_EVERY == BUY_EVERY - 1) {
        Buy();
    }

    // Taps land on the enemy as drawn; the pointer sweeps the coins on the other frames, and
    // behind the window too, where neither may do anything.
    std::optional<platform::Rect> enemy;
    if (within % TAP_EVERY == 0) {
        enemy = host_.DrawnRect("Enemy");
    }
    const platform::Vector2 sweep = SweepPoint(frame);
    host_.RunFrame([&](platform::Input& input) {
        input.ReleaseButton(platform::Input::PRIMARY);
        if (enemy) {
            input.MovePointer(enemy->Center());
            input.PressButton(platform::Input::PRIMARY);
        } else {
            input.MovePointer(sweep);
        }
    });
}

platform::Vector2 SoakBot::SweepPoint(std::int64_t frame) const {
    const platform::Screen& screen = host_.GetEngine().GetScreen();
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    const float t = static_cast<float>(frame);
    // Coins land 40 % to 45 % of the height above the bottom, within a tenth of the height of
    // the middle; two slow swings of unrelated periods cover that band.
    return {width / 2.0f + 0.11f * height * std::sin(t * 0.11f),
            0.575f * height + 0.03f * height * std::sin(t * 0.017f)};
}

void SoakBot::CloseWindows() {
    platform::GameObject* canvas = WindowGui::Get().WindowCanvas();
    if (canvas == nullptr) {
        return;
    }
    // Closed from the top, as a player would press each close button in turn.
    std::vector<WindowScript*> windows;
    canvas->GetComponentsInChildren<WindowScript>(windows);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        (*it)->Disappear();
    }
}

void SoakBot::Buy() {
    const platform::Scene* scene = host_.GetEngine().CurrentScene();
    if (scene == nullptr) {
        return;
    }
    for (PanelShopItem* panel : scene->FindObjectsOfType<PanelShopItem>()) {
        const PlayerItem* item = panel->GetPlayerItem();
        if (item == nullptr || !panel->IsShown()) {
            continue;
        }
        const int before = item->GetLevel();
        panel->OnClickBuy();
        purchases_ += item->GetLevel() != before ? 1 : 0;
    }
    // Stronger now, the bot goes on to the next level it reached, the boss that beat it.
    if (auto* levels = scene->FindObjectOfType<PanelLevelScript>()) {
        levels->OnButtonForwardClicked();
    }
}

void SoakBot::MoveClock(std::int64_t cycle) {
    platform::Engine& engine = host_.GetEngine();
    switch (cycle % 3) {
    case 0:
        engine.Wall().Move(CLOCK_STEP_SECONDS);
        break;
    case 1:
        engine.Wall().Move(-CLOCK_STEP_SECONDS);
        break;
    default:
        // Away for a while: no frames run while the game is paused.
        engine.Pause(true);
        engine.Wall().Move(AWAY_SECONDS);
        engine.Pause(false);
        break;
    }
    ++clockMoves_;
}

} // namespace tapquest
