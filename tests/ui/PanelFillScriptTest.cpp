#include "ui/PanelFillScript.h"

#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/UiFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace tapquest {
namespace {

struct PanelFillScriptTest : UiFixture {
    PanelFillScript* bar = nullptr;

    PanelFillScriptTest() {
        Load([this](platform::Scene&) { bar = &HudTemplates::BuildEnemyHealthBar(*gameCanvas); });
    }
    platform::Image& FillImage() { return *bar->fill_->GetComponent<platform::Image>(); }
    // The fill shown after each of `frames` frames of `dt` seconds.
    std::vector<float> Run(float from, float target, double dt, int frames) {
        bar->currentFill_ = from;
        bar->SetFillCoef(target);
        std::vector<float> shown;
        for (int i = 0; i < frames; ++i) {
            engine.Step(dt);
            shown.push_back(FillImage().fillAmount);
        }
        return shown;
    }
};

TEST_F(PanelFillScriptTest, StartsFullAndFollowsItsTarget) {
    EXPECT_EQ(bar->currentFill_, 1.0f);
    EXPECT_EQ(bar->targetFill_, 1.0f);
    bar->SetText("1500");
    EXPECT_EQ(bar->text_->GetComponent<platform::Text>()->GetText(), "1500");
}

TEST_F(PanelFillScriptTest, AFallingBarEasesDownAndARisingOneClimbsSteadily) {
    struct Case {
        const char* what;
        float from;
        float target;
        double dt;
        std::vector<float> shown;
    };
    const std::vector<Case> cases = {
        // A tenth of the gap per 60-Hz frame.
        {"drain at 60 Hz", 1.0f, 0.5f, 1.0 / 60, {0.95f, 0.905f, 0.8645f}},
        // The gap over frame time x 60 x 10: a twentieth at 30 Hz.
        {"drain at 30 Hz", 1.0f, 0.5f, 1.0 / 30, {0.975f, 0.95125f}},
        // Never less than 0.001 per 60-Hz frame, and never below the target.
        {"drain minimum", 0.503f, 0.5f, 1.0 / 60, {0.502f, 0.501f, 0.5f, 0.5f}},
        {"drain minimum at 30 Hz", 0.505f, 0.5f, 1.0 / 30, {0.503f, 0.501f, 0.5f}},
        // 0.05 per 60-Hz frame; the step is divided by the frame length, so 30 Hz climbs
        // half as far per frame.
        {"refill at 60 Hz", 0.2f, 1.0f, 1.0 / 60, {0.25f, 0.3f, 0.35f}},
        {"refill at 30 Hz", 0.2f, 1.0f, 1.0 / 30, {0.225f, 0.25f}},
        {"refill stops at the target", 0.96f, 1.0f, 1.0 / 60, {1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        const std::vector<float> shown = Run(c.from, c.target, c.dt, int(c.shown.size()));
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_NEAR(shown[i], c.shown[i], 1e-5f) << c.what << ", frame " << i + 1;
        }
    }
}

TEST_F(PanelFillScriptTest, ABarAtItsTargetLeavesTheImageAlone) {
    bar->currentFill_ = 0.4f;
    bar->SetFillCoef(0.4f);
    FillImage().fillAmount = 0.123f;
    Frames(3);
    EXPECT_EQ(FillImage().fillAmount, 0.123f);
}

} // namespace
} // namespace tapquest
