// What one engine frame costs with a busy scene: 500 objects (world objects with a small
// per-frame component, interface images and labels, world sprites) and 200 tweens of every
// kind kept running, the endless ones looping and the finite ones restarted as they end.
// The budget is 0.2 ms a frame.

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/TweenService.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using platform::Color;
using platform::Ease;
using platform::GameObject;
using platform::LoopType;
using platform::Scene;
using platform::TweenService;
using platform::Vector2;

// StartTweens picks objects by fixed index, so these counts have lower bounds: 20 world objects,
// 80 images, 30 labels and 90 sprites. Going below one reads past the end of its vector.
constexpr int kWorldObjects = 250;
constexpr int kImages = 100;
constexpr int kLabels = 50;
// With the canvas that holds the images and labels, 500 objects.
constexpr int kSprites = 99;
// The sum of the groups in StartTweens: 40 + 20 + 40 + 30 + 30 + 20 + 20. A sequence counts once,
// whatever is appended to it. Change a loop there and this number has to follow, or the benchmark
// reports an error.
constexpr std::size_t kTweens = 200;

// Trivial per-frame work, like the enemy's breathing: the height swings between two bounds.
class Breathing : public platform::Component {
public:
    void Update() override {
        factor_ += speed_ * static_cast<float>(GetScene().Clock().DeltaTime());
        // Testing the direction along with the bound keeps a factor that is still just outside
        // from turning round again on the next frame. At 1/60 s a frame moves it by 0.0004, so the
        // way from 1.0 down to 0.98 takes about 50 frames.
        if ((factor_ > 1.0f && speed_ > 0.0f) || (factor_ < 0.98f && speed_ < 0.0f)) {
            speed_ = -speed_;
        }
        GetTransform().localScale = {1.0f, factor_};
    }

private:
    float factor_ = 1.0f;
    float speed_ = -0.024f;
};

// Finite tweens that start again as they end, so the count of running tweens stays put.
void JumpForever(TweenService& tweens, platform::Transform& coin, int i) {
    // Seven landing spots, x from 540 to 660 in steps of 20, taken in turn as i grows.
    const Vector2 spot{540.0f + static_cast<float>(i % 7) * 20.0f, 800.0f};
    // The callback holds references to the service and the transform, so both must live as long as
    // the tween; i is copied because this call has returned by then.
    tweens.Jump(coin, spot, 120.0f, 1, 0.5f).OnComplete([&tweens, &coin, i] {
        coin.SetPosition({540.0f, 1100.0f});
        JumpForever(tweens, coin, i + 1);
    });
}

// Unlike the coin, the sprite is not put back: each move starts where the last one ended. The
// target's x changes with every i, so no move has zero length; i = 4 gives (2, 1) and i = 5 gives
// (-2, 2).
void MoveForever(TweenService& tweens, platform::Transform& sprite, int i) {
    const Vector2 to{static_cast<float>(i % 5) - 2.0f, static_cast<float>(i % 3)};
    tweens.Move(sprite, to, 0.7f).SetEase(Ease::InOutQuad).OnComplete([&tweens, &sprite, i] {
        MoveForever(tweens, sprite, i + 1);
    });
}

// Build fills the lists in creation order and StartTweens indexes them. The pointers do not own
// the objects, so they hold only while the scene does.
struct BusyScene {
    std::vector<GameObject*> world;
    std::vector<platform::Image*> images;
    std::vector<platform::Text*> labels;
    std::vector<platform::SpriteRenderer*> sprites;
    // Parentheses make 20 zeros, where braces would make one element of value 20. Tweens keep
    // pointers into this vector, so it must not be resized once they run.
    std::vector<float> values = std::vector<float>(20);
};

void Build(Scene& scene, BusyScene& busy) {
    for (int i = 0; i < kWorldObjects; ++i) {
        GameObject& object = scene.CreateObject("World" + std::to_string(i));
        object.AddComponent<Breathing>();
        busy.world.push_back(&object);
    }
    GameObject& canvas = scene.CreateInterfaceObject("GuiCanvas");
    canvas.AddComponent<platform::Canvas>();
    for (int i = 0; i < kImages; ++i) {
        GameObject& element = scene.CreateInterfaceObject("Image" + std::to_string(i), &canvas);
        element.GetRectTransform()->SetFixed({0.5f, 0.5f}, {80.0f, 80.0f});
        busy.images.push_back(&element.AddComponent<platform::Image>());
    }
    for (int i = 0; i < kLabels; ++i) {
        GameObject& element = scene.CreateInterfaceObject("Label" + std::to_string(i), &canvas);
        auto& text = element.AddComponent<platform::Text>();
        text.SetText(std::to_string(i * 1000));
        busy.labels.push_back(&text);
    }
    for (int i = 0; i < kSprites; ++i) {
        GameObject& object = scene.CreateObject("Sprite" + std::to_string(i));
        busy.sprites.push_back(&object.AddComponent<platform::SpriteRenderer>());
    }
}

// Each group takes its own range of objects, so no two tweens drive the same one: sprites 0-39
// scale, 40-69 move and 70-89 tint; images 0-19 run sequences, 20-59 jump and 60-79 fade.
void StartTweens(TweenService& tweens, BusyScene& busy) {
    for (int i = 0; i < 40; ++i) {
        tweens.Scale(busy.sprites[i]->GetTransform(), {1.2f, 1.2f}, 0.1f)
            .SetLoops(-1, LoopType::YoYo);
    }
    for (int i = 0; i < 20; ++i) {
        platform::Transform& marker = busy.images[i]->GetTransform();
        tweens.NewSequence()
            .Append(tweens.Scale(marker, {0.8f, 0.8f}, 1.0f))
            .Append(tweens.Scale(marker, {1.0f, 1.0f}, 1.0f))
            .SetLoops(-1, LoopType::YoYo);
    }
    for (int i = 0; i < 40; ++i) {
        JumpForever(tweens, busy.images[20 + i]->GetTransform(), i);
    }
    for (int i = 0; i < 30; ++i) {
        // 20 images, 60 to 79, and then 10 labels, 20 to 29, since i indexes the labels without an
        // offset.
        if (i < 20) {
            tweens.Fade(*busy.images[60 + i], 0.0f, 0.3f).SetLoops(-1, LoopType::YoYo);
        } else {
            tweens.Fade(*busy.labels[i], 0.0f, 1.0f).SetLoops(-1, LoopType::YoYo);
        }
    }
    for (int i = 0; i < 30; ++i) {
        MoveForever(tweens, busy.sprites[40 + i]->GetTransform(), i);
    }
    for (int i = 0; i < 20; ++i) {
        // The setter copies this pointer, which stays good after the loop variable is gone because
        // it points into busy.values.
        float* value = &busy.values[i];
        tweens.Value(1.0f, 0.0f, 0.7f, [value](float f) { *value = f; })
            .SetLink(*busy.world[i])
            .SetLoops(-1, LoopType::YoYo);
    }
    for (int i = 0; i < 20; ++i) {
        tweens.Tint(*busy.sprites[70 + i], Color{1.0f, 0.3f, 0.3f, 1.0f}, 0.5f)
            .SetLoops(-1, LoopType::YoYo);
    }
}

void BM_EngineFrameWithBusyScene(benchmark::State& state) {
    platform::Engine engine;
    BusyScene busy;
    engine.RegisterScene("Busy", [&busy](Scene& scene) { Build(scene, busy); });
    // Loading runs Build, so the lists are filled before StartTweens reads them.
    Scene& scene = engine.LoadScene("Busy");
    StartTweens(engine.Tweens(), busy);
    // One simulated second before timing: the 0.5 s jumps and 0.7 s moves have each ended and
    // restarted at least once.
    for (int i = 0; i < 60; ++i) {
        engine.Step(1.0 / 60);
    }
    for (auto _ : state) {
        engine.Step(1.0 / 60);
    }
    // Checked after the timed loop so that it costs the measurement nothing. A finite tween that
    // failed to restart would lower the count and make the frames look cheaper than they should.
    if (engine.Tweens().ActiveCount() != kTweens) {
        state.SkipWithError("the scene did not keep 200 tweens running");
    }
    state.counters["objects"] = static_cast<double>(scene.ObjectCount());
    state.counters["tweens"] = static_cast<double>(engine.Tweens().ActiveCount());
}
BENCHMARK(BM_EngineFrameWithBusyScene)->Unit(benchmark::kMicrosecond);

} // namespace
