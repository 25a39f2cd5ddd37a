#pragma once

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/TweenService.h"

#include <gtest/gtest.h>

namespace platform {

// A real engine with an empty scene, stepped in quarter seconds so that tween midpoints fall
// on exact times.
class TweenTestScene : public ::testing::Test {
protected:
    static constexpr double kStep = 0.25;

    TweenTestScene() {
        engine.RegisterScene("Tweens", [](Scene&) {});
        scene = &engine.LoadScene("Tweens");
    }

    // Runs whole engine frames: updates, the tween pass, then the frame's destructions.
    void Run(int frames, double dt = kStep) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(dt);
        }
    }

    Engine engine;
    Scene* scene = nullptr;
    TweenService& tweens = engine.Tweens();
};

} // namespace platform
