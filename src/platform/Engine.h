#pragma once

#include "platform/AdsService.h"
#include "platform/AnalyticsService.h"
#include "platform/AudioDevice.h"
#include "platform/CloudSaveService.h"
#include "platform/FrameClock.h"
#include "platform/Input.h"
#include "platform/KeyValueStore.h"
#include "platform/MainThreadQueue.h"
#include "platform/PointerRouter.h"
#include "platform/ReviewService.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/TweenService.h"
#include "platform/WallClock.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace platform {

// A scene load started in the background; it is done once the new scene has replaced the
// old one at the end of a frame.
class SceneLoad {
public:
    bool IsDone() const { return done_; }

private:
    friend class Engine;
    bool done_ = false;
};

// The main loop as an object: it owns the clocks, the input state, the screen, the tweens and
// the current scene, and steps one frame at a time. The window backend and the headless
// runner both drive it; tests step it directly.
class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    Engine();
    ~Engine();

    FrameClock& Clock() { return clock_; }
    WallClock& Wall() { return wall_; }
    Input& GetInput() { return input_; }
    Screen& GetScreen() { return screen_; }
    PointerRouter& Pointer() { return pointer_; }
    TweenService& Tweens() { return *tweens_; }
    // The store that is handed each frame's writes at the end of the frame; may be null.
    void SetStore(KeyValueStore* store) { store_ = store; }
    KeyValueStore* Store() const { return store_; }
    // The folder the application keeps its files in (the save, the log, exported saves);
    // empty when nothing is kept on disk.
    void SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }

    // The outside services. Each starts as its null form (silence, no ads, no analytics, no
    // review, no cloud copy), so everything runs headless; the application replaces them with
    // real ones before the game scene loads.
    AudioDevice& Audio() { return *audio_; }
    AdsService& Ads() { return *ads_; }
    AnalyticsService& Analytics() { return *analytics_; }
    ReviewService& Review() { return *review_; }
    CloudSaveService& CloudSave() { return *cloudSave_; }
    void SetAudio(std::unique_ptr<AudioDevice> audio) { audio_ = std::move(audio); }
    void SetAds(std::unique_ptr<AdsService> ads) { ads_ = std::move(ads); }
    void SetAnalytics(std::unique_ptr<AnalyticsService> analytics) {
        analytics_ = std::move(analytics);
    }
    void SetReview(std::unique_ptr<ReviewService> review) { review_ = std::move(review); }
    void SetCloudSave(std::unique_ptr<CloudSaveService> cloudSave) {
        cloudSave_ = std::move(cloudSave);
    }
    // Where services post their callbacks; they run at the start of the next frame.
    MainThreadQueue& Callbacks() { return callbacks_; }

    void RegisterScene(const std::string& name, SceneBuilder builder);
    // Replaces the current scene with a newly built one at once.
    Scene& LoadScene(const std::string& name);
    // Builds the named scene at the end of the current frame and switches to it then.
    std::shared_ptr<const SceneLoad> LoadSceneAsync(const std::string& name);
    Scene* CurrentScene() const { return scene_.get(); }

    // One frame, `dt` seconds after the previous one: service callbacks, the full-screen keys
    // (F11, Alt+Enter) turned into the screen's request, updates, late updates, tweens,
    // routines, destruction, a pending scene switch, then the store commit. Drawing is the
    // caller's next step.
    void Step(double dt);

    // The application was sent to the background (true) or came back (false). Progress is
    // saved durably on the way out, and the cloud-save service is flushed.
    void Pause(bool paused);
    void Focus(bool focused);
    // The application is closing: components hear it, then the store is saved and the
    // cloud-save service flushed.
    void Quit();

private:
    Scene& Build(const std::string& name);

    FrameClock clock_;
    WallClock wall_;
    Input input_;
    Screen screen_;
    PointerRouter pointer_;
    std::unique_ptr<TweenService> tweens_;
    KeyValueStore* store_ = nullptr;
    std::filesystem::path dataFolder_;
    MainThreadQueue callbacks_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<AdsService> ads_;
    std::unique_ptr<AnalyticsService> analytics_;
    std::unique_ptr<ReviewService> review_;
    std::unique_ptr<CloudSaveService> cloudSave_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> scene_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoad> pendingLoad_;
};

} // namespace platform
