/*
 * Builds a countdown screen on its own canvas, reports a reward when the time runs out and a
 * dismissal when the screen goes away. Show creates the objects and gives the callbacks to the
 * component on the root; Update counts down, then reveals the close button, whose listener calls
 * Close. Both reports leave through Post, which hands them to the engine's callbacks instead of
 * calling them on the spot.
 */
#include "platform/RewardedVideoOverlay.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"

#include <cmath>
#include <string>
#include <utility>

namespace platform {

namespace {

constexpr double TIME_EPSILON = 1e-6;

constexpr Color BACKDROP{0.05f, 0.05f, 0.08f, 0.92f};
constexpr Color LABEL{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color CLOSE{0.85f, 0.85f, 0.88f, 1.0f};

Text& AddLabel(GameObject& object, const std::string& text, float fontSize, Color color) {
    auto& label = object.AddComponent<Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

} // namespace

RewardedVideoOverlay& RewardedVideoOverlay::Show(Scene& scene, double seconds, int sortOrder,
                                                 const AdCaptions& captions, Report onRewarded,
                                                 Report onDismissed) {
    GameObject& root = scene.CreateInterfaceObject(OBJECT_NAME);
    root.AddComponent<Canvas>().sortOrder = sortOrder;

    // The backdrop catches every tap, so nothing beneath the video can be pressed.
    GameObject& backdrop = scene.CreateInterfaceObject("AdBackdrop", &root);
    backdrop.GetRectTransform()->SetStretch();
    backdrop.AddComponent<Image>().color = BACKDROP;

    GameObject& title = scene.CreateInterfaceObject("AdTitle", &root);
    title.GetRectTransform()->SetFixed({0.5f, 0.6f}, {900.0f, 120.0f});
    AddLabel(title, captions.videoTitle, 72.0f, LABEL);

    GameObject& countdown = scene.CreateInterfaceObject(COUNTDOWN_NAME, &root);
    countdown.GetRectTransform()->SetFixed({0.5f, 0.5f}, {900.0f, 160.0f});

    GameObject& close = scene.CreateInterfaceObject(CLOSE_BUTTON_NAME, &root);
    // Anchored to the top right corner: with the default centre pivot, 110 units in less half of
    // 140 leaves a margin of 40.
    close.GetRectTransform()->SetFixed({1.0f, 1.0f}, {140.0f, 140.0f}, {-110.0f, -110.0f});
    close.AddComponent<Image>().color = CLOSE;
    GameObject& cross = scene.CreateInterfaceObject("AdCloseLabel", &close);
    cross.GetRectTransform()->SetStretch();
    AddLabel(cross, "X", 72.0f, BACKDROP);
    // Stays hidden until Update grants the reward.
    close.SetActive(false);

    auto& overlay = root.AddComponent<RewardedVideoOverlay>();
    overlay.secondsLeft_ = seconds;
    overlay.onRewarded_ = std::move(onRewarded);
    overlay.onDismissed_ = std::move(onDismissed);
    overlay.rewardEarned_ = captions.rewardEarned;
    Text& countdownLabel = AddLabel(countdown, "", 120.0f, LABEL);
    // The reward's words are wider than the countdown's digits: they shrink to one line.
    countdownLabel.bestFit = true;
    overlay.countdown_ = countdownLabel;
    overlay.closeButton_ = close;
    // The listener holds a Ref and tests it, so a click that comes after the overlay is gone does
    // nothing.
    close.AddComponent<Button>().AddListener([self = Ref<RewardedVideoOverlay>(overlay)] {
        if (self) {
            self->Close();
        }
    });
    return overlay;
}

void RewardedVideoOverlay::Update() {
    if (rewarded_) {
        return;
    }
    secondsLeft_ -= GetScene().Clock().DeltaTime();
    // Frame lengths summed up miss a whole number by rounding; a microsecond left is none.
    if (secondsLeft_ > TIME_EPSILON) {
        // Rounding up shows 5 while 4.2 seconds are left and keeps 1 until the time is up. The
        // label is set only when the number changes.
        const int shown = static_cast<int>(std::ceil(secondsLeft_));
        if (shown != shownSeconds_ && countdown_) {
            shownSeconds_ = shown;
            countdown_->SetText(std::to_string(shown));
        }
        return;
    }
    secondsLeft_ = 0.0;
    // From here on Update returns at once and Close is allowed.
    rewarded_ = true;
    Post(onRewarded_);
    if (countdown_) {
        countdown_->SetText(rewardEarned_);
    }
    if (closeButton_) {
        closeButton_->SetActive(true);
    }
}

void RewardedVideoOverlay::OnDestroy() {
    // Reports the dismissal of an overlay that was destroyed without Close. After Close the member
    // is already empty and nothing more is posted.
    Post(onDismissed_);
}

void RewardedVideoOverlay::Close() {
    // Before the reward a close request is ignored; during destruction a repeated one is.
    if (!rewarded_ || IsDestroying()) {
        return;
    }
    Post(onDismissed_);
    GetScene().Destroy(GetGameObject());
}

void RewardedVideoOverlay::Post(Report& report) {
    // Each report is made once: taking it out of the member makes a second post a no-op.
    if (Report posted = std::exchange(report, {})) {
        GetScene().GetEngine().Callbacks().Post(std::move(posted));
    }
}

} // namespace platform
