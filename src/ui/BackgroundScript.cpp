/*
 * Picks a picture from the player's level and scales two sprite layers to the main camera's view.
 * Start makes the first fit, and each Update compares the level's picture with the current index
 * before calling Fit, which returns early while the cached screen size still holds. Fit measures
 * the view once, scales the outer layer itself and passes the same measurements to FitInner.
 */
#include "ui/BackgroundScript.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "player/PlayerData.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

namespace tapquest {

namespace {

platform::SpriteRenderer& RendererOf(const platform::Ref<platform::GameObject>& layer,
                                     const char* which) {
    platform::SpriteRenderer* renderer =
        layer ? layer->GetComponent<platform::SpriteRenderer>() : nullptr;
    if (renderer == nullptr) {
        throw std::logic_error(std::string("the ") + which + " background has no sprite renderer");
    }
    return *renderer;
}

} // namespace

void BackgroundScript::Start() {
    if (backgroundSprites_.empty()) {
        // There is no picture to choose: a content error, reported once.
        platform::Log::Error("BackgroundScript has no background sprites");
        // Update takes the level modulo the number of pictures, so it must not run with an empty
        // list.
        SetEnabled(false);
        return;
    }
    Fit();
}

void BackgroundScript::Update() {
    const int count = static_cast<int>(backgroundSprites_.size());
    // The level is never negative once loaded, but a negative remainder would index before the
    // pictures: the picture is chosen by the level modulo their count, on the positive side.
    const int target = (PlayerData::Get().GetCurrentGameLevel() % count + count) % count;
    if (target != currentBackgroundSpriteId_) {
        currentBackgroundSpriteId_ = target;
        if (innerBackground_) {
            if (auto* inner = innerBackground_->GetComponent<platform::SpriteRenderer>()) {
                inner->sprite = backgroundSprites_[target];
            }
        }
        // A width no screen has makes the Fit below miss its cache, because the new picture may
        // have other proportions.
        cached_w_ = -1;
        Fit();
    }
    Fit();
}

void BackgroundScript::Fit() {
    // Counting down before the test forces two fits, not three: the counter goes 3, 2, 1, and the
    // third fit reaches 0 and trusts the cache.
    if (first_frames_ > 0) {
        --first_frames_;
    }
    const platform::Screen& screen = GetScene().GetScreen();
    if (screen.Width() == cached_w_ && screen.Height() == cached_h_ && first_frames_ == 0) {
        return;
    }
    // Stored before the steps that can throw, so a failed fit is not repeated every frame once the
    // forced fits are over.
    cached_w_ = screen.Width();
    cached_h_ = screen.Height();
    const platform::Camera* camera = platform::Camera::Main(GetScene());
    if (camera == nullptr) {
        throw std::logic_error("BackgroundScript: the scene has no camera");
    }
    // The view's half-size: the top right corner of the window, seen from the camera.
    const platform::Vector2 centre = camera->GetTransform().Position();
    const platform::Vector2 corner =
        camera->ScreenToWorldPoint({static_cast<float>(screen.Width()), 0.0f}) - centre;
    const float cx = corner.x;
    const float cy = corner.y;

    platform::SpriteRenderer& outer = RendererOf(outerBackground_, "outer");
    const platform::Rect bounds = outer.WorldBounds();
    const platform::Vector2 scale = outer.GetTransform().localScale;
    // The bounds already include the current scale, so dividing by them and multiplying by it
    // gives an absolute scale: a view 10 wide and a sprite 4 wide at scale 2 give 10 / 4 * 2 = 5.
    // The larger ratio covers both axes.
    const float s =
        std::max(2.0f * cx / bounds.width * scale.x, 2.0f * cy / bounds.height * scale.y);
    outer.GetTransform().localScale = {s, s};

    // A broken inner layer is only logged, which keeps the outer fit; a missing camera or outer
    // renderer still throws to the caller.
    try {
        FitInner(centre, cx, cy);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Background fit error ") + error.what());
    }
}

void BackgroundScript::FitInner(platform::Vector2 centre, float cx, float cy) {
    platform::SpriteRenderer& inner = RendererOf(innerBackground_, "inner");
    const platform::Rect bounds = inner.WorldBounds();
    platform::Transform& transform = inner.GetTransform();
    const platform::Vector2 scale = transform.localScale;
    const float a = 2.0f * cx / bounds.width * scale.x;
    const float b = 2.0f * cy / bounds.height * scale.y;
    float g = INNER_MARGIN * std::min(a, b);
    // Fitted by width the picture would leave the top or bottom bare: cover instead.
    if (bounds.height * g / scale.y < 2.0f * cy) {
        g = INNER_MARGIN * std::max(a, b);
    }
    inner.sprite = backgroundSprites_.at(static_cast<std::size_t>(currentBackgroundSpriteId_));
    transform.localScale = {g, g};
    transform.SetPosition(centre + platform::Vector2{0.0f, INNER_Y});
}

} // namespace tapquest
