/*
 * Runs the game one frame at a time and owns the scene being played. Scenes come from registered
 * builder functions, which fill an empty scene on request. LoadScene builds at once, while
 * LoadSceneAsync only records the request and Step carries it out after the frame's updates.
 * Within a step the order matters: the clock moves first, components and tweens work on a living
 * scene, and the store is committed last.
 */
#include "platform/Engine.h"

#include "platform/Canvas.h"
#include "platform/NullAdsService.h"
#include "platform/NullAnalyticsService.h"
#include "platform/NullAudioDevice.h"
#include "platform/NullCloudSaveService.h"
#include "platform/NullReviewService.h"

#include <stdexcept>

namespace platform {

Engine::Engine()
    : tweens_(std::make_unique<TweenService>()), audio_(std::make_unique<NullAudioDevice>()),
      ads_(std::make_unique<NullAdsService>(callbacks_)),
      analytics_(std::make_unique<NullAnalyticsService>()),
      review_(std::make_unique<NullReviewService>(callbacks_)),
      cloudSave_(std::make_unique<NullCloudSaveService>()) {}

Engine::~Engine() {
    // Tweens refer to scene objects: drop them first, then the scene.
    tweens_.reset();
    scene_.reset();
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

Scene& Engine::Build(const std::string& name) {
    const auto it = builders_.find(name);
    if (it == builders_.end()) {
        throw std::invalid_argument("No scene named " + name);
    }
    // The name was looked up first, so an unknown one throws with the old scene intact. From here
    // the old scene is gone, along with every reference into it.
    scene_.reset();
    scene_ = std::make_unique<Scene>(*this, name);
    it->second(*scene_);
    return *scene_;
}

Scene& Engine::LoadScene(const std::string& name) {
    return Build(name);
}

std::shared_ptr<const SceneLoad> Engine::LoadSceneAsync(const std::string& name) {
    if (builders_.find(name) == builders_.end()) {
        throw std::invalid_argument("No scene named " + name);
    }
    // Only the latest request counts: a second call before the switch replaces the first, whose
    // handle stays not done.
    pendingScene_ = name;
    pendingLoad_ = std::make_shared<SceneLoad>();
    return pendingLoad_;
}

void Engine::Step(double dt) {
    clock_.Advance(dt);
    // Runs after the clock has advanced, so callbacks already read the new frame's time.
    callbacks_.RunPending();
    // The window's own shortcuts, whatever the game shows.
    if (input_.GetKeyDown(Key::F11) || input_.GetKeyDownWithAlt(Key::Enter)) {
        screen_.RequestFullscreenToggle();
    }
    if (scene_) {
        // The pointer is routed against the interface as the window shows it now.
        Canvas::PlaceAll(*scene_);
        pointer_.Route(*scene_, input_);
        scene_->UpdateComponents();
        scene_->LateUpdateComponents();
        tweens_->Advance(dt);
        scene_->RunRoutines();
        scene_->DestroyPending();
    }
    if (pendingLoad_) {
        // Both pending fields are emptied before the builder runs, so a builder that itself calls
        // LoadSceneAsync queues a load for the next frame instead of having it wiped.
        auto load = std::move(pendingLoad_);
        Build(std::exchange(pendingScene_, {}));
        load->done_ = true;
    }
    if (store_ != nullptr) {
        store_->CommitFrame();
    }
}

void Engine::Pause(bool paused) {
    if (scene_) {
        scene_->SendApplicationPause(paused);
    }
    // Saved after the components hear of the pause, so what they store in response is included.
    if (paused && store_ != nullptr) {
        store_->Save();
    }
    // A paused game may never come back: the cloud copy gets what it was sent so far.
    if (paused) {
        cloudSave_->Flush();
    }
}

void Engine::Focus(bool focused) {
    if (scene_) {
        scene_->SendApplicationFocus(focused);
    }
}

void Engine::Quit() {
    audio_->BeginClosing();
    if (scene_) {
        scene_->SendApplicationQuit();
    }
    if (store_ != nullptr) {
        store_->Save();
    }
    cloudSave_->Flush();
}

} // namespace platform
