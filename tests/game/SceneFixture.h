#pragma once

#include "battle/RecordingAudioDevice.h"
#include "core/GameSession.h"
#include "core/Tools.h"
#include "game/EventStep.h"
#include "game/Logic.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/Scene.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace tapquest {

// A fresh game on a headless engine, as the program runs it: an in-memory store, the game
// session on the engine's own clocks (so the game's timers and the engine's routines and tweens
// agree), a wall clock pinned to a fixed instant, and an audio device that records what it is
// asked to play. Frames last 1/60 s.
struct SceneFixture : ::testing::Test {
    static constexpr double FRAME = 1.0 / 60.0;
    // 1 June 2024, 09:00 UTC.
    static constexpr double START = 1717232400.0;

    platform::MemoryKeyValueStore store;
    // Outlives the engine, so components torn down with the scene still reach it.
    std::optional<GameSession> session;
    platform::Engine engine;
    RecordingAudioDevice* audio = nullptr;

    SceneFixture() {
        engine.Wall().Freeze(START);
        engine.SetStore(&store);
        auto device = std::make_unique<RecordingAudioDevice>();
        audio = device.get();
        engine.SetAudio(std::move(device));
        session.emplace(store, engine.Wall(), engine.Clock(), 7);
    }

    // Lets a test hold a second game as a plain object beside its own.
    void TestBody() override {}

    // Builds a scene with `build` and makes it current; the game session reaches it. A scene
    // without a running game controller gets its late step, so game events still go out.
    platform::Scene& LoadScene(const std::function<void(platform::Scene&)>& build) {
        engine.RegisterScene("Test", build);
        platform::Scene& scene = engine.LoadScene("Test");
        session->SetScene(&scene);
        const Logic* logic = scene.FindObjectOfType<Logic>(true);
        if (logic == nullptr || !logic->IsEnabled()) {
            scene.CreateObject("EventStep").AddComponent<EventStep>();
        }
        return scene;
    }
    platform::Scene& Scene() { return *engine.CurrentScene(); }

    // One frame: its input begins, `feed` adds this frame's pointer input, the engine steps.
    void Frame(const std::function<void(platform::Input&)>& feed = {}) {
        engine.GetInput().BeginFrame();
        if (feed) {
            feed(engine.GetInput());
        }
        engine.Step(FRAME);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // Frames until `seconds` of play have passed.
    void Play(double seconds) { Frames(static_cast<int>(std::ceil(seconds / FRAME - 1e-9))); }

    // The value the next Tools::GetRandom() will give, without drawing it.
    float PeekRandom() {
        const std::mt19937_64 saved = session->Random();
        const float next = Tools::GetRandom();
        session->Random() = saved;
        return next;
    }
    // Draws until the next Tools::GetRandom() gives `hundredths` / 100.
    void ArrangeNextRandom(int hundredths) {
        while (std::lround(PeekRandom() * 100.0f) != hundredths) {
            Tools::GetRandom();
        }
    }

    void MoveTo(platform::Vector2 pixel) {
        Frame([pixel](platform::Input& input) { input.MovePointer(pixel); });
    }
    // A press and a release over two frames at a window pixel.
    void Tap(platform::Vector2 pixel) {
        Frame([pixel](platform::Input& input) {
            input.MovePointer(pixel);
            input.PressButton(platform::Input::PRIMARY);
        });
        Frame([](platform::Input& input) { input.ReleaseButton(platform::Input::PRIMARY); });
    }
};

} // namespace tapquest
