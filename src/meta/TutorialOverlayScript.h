#pragma once

#include "platform/Object.h"
#include "platform/Vector2.h"
#include "ui/ModalOverlay.h"

#include <functional>
#include <string>

namespace platform {
class GameObject;
class Image;
class RectTransform;
} // namespace platform

namespace tapquest {

class PanelTextScript;

// A tutorial on screen: a full-screen layer on the tutorial canvas that dims everything but a
// round hole around one target object, points at it with a bobbing arrow, explains it with a
// text panel and offers a skip button. It follows the target every frame, whether it is a world
// sprite seen through the camera or an interface element. A tap on the target runs the
// tutorial's click listener; a tap elsewhere does nothing for the first second and dismisses
// the overlay after it. While it is shown the game is modal, as under a window.
class TutorialOverlayScript : public ModalOverlay {
public:
    using OnClickDelegate = std::function<void()>;

    // The timer's start, in sixtieths of a second: one second.
    static constexpr float TIMER_START = 60.0f;
    // The arrow's bobbing phase advances by this per sixtieth of a second (6 radians a second).
    static constexpr float ARROW_SPEED = 0.1f;
    static constexpr float TWO_PI = 6.2831855f;
    // The arrow's tip sits this many target sizes below the target's centre, and bobs by this
    // share of the target's size.
    static constexpr float ARROW_OFFSET = 0.99f;
    static constexpr float ARROW_BOB = 0.075f;
    // A sprite counts as hovered within this share of its width from its centre, an interface
    // element within this share of its width.
    static constexpr float SPRITE_HOVER = 0.95f;
    static constexpr float CANVAS_HOVER = 0.5f;
    // The parameters of the overlay image's "highlight_hole" material, in the overlay's units.
    static constexpr const char* X_FADE = "x_fade";
    static constexpr const char* Y_FADE = "y_fade";
    static constexpr const char* R_FADE = "r_fade";

    // The tutorial sets the overlay up right after creating it: its text, what it highlights
    // (none: nothing is highlighted and no tap is on the target) and the click listener.
    void Initialize(const std::string& text, platform::GameObject* highlightObject,
                    OnClickDelegate onClickDelegate);

    // Labels the skip button and makes it finish the tutorial.
    void Start() override;
    // Timer, update listener, target tracking, hover listener and the arrow's bobbing.
    void Update() override;

    // Places the text panel at a share of the screen: x from the left, y from the top.
    void SetTextPanelPosition(float screenCoefX, float screenCoefY);
    void SetCanTapAnywhereToSkip(bool canTapAnywhereToSkip) {
        canTapAnywhereToSkip_ = canTapAnywhereToSkip;
    }
    void SetOnClickListener(OnClickDelegate onClick) { onClickListener_ = std::move(onClick); }
    void SetOnUpdateListener(OnClickDelegate onUpdate) { onUpdateListener_ = std::move(onUpdate); }
    void SetOnHoverListener(OnClickDelegate onHover) { onHoverListener_ = std::move(onHover); }

    // A tap on the overlay image: on the target it runs the click listener (or, without one,
    // ends the tutorial); after the first second any tap also ends it, if skipping is allowed.
    void OnClicked();
    // Whether the pointer is over the target.
    bool IsHoversObject() const;
    // Recomputes where the target is and how big, and hands both to the highlight material.
    void UpdateObjectCoords();
    // Ends the tutorial: removes the overlay.
    void FinishTutorial();

    float GetTargetX() const { return targetX_; }
    float GetTargetY() const { return targetY_; }
    // The target's size in the overlay's units (reference pixels).
    float GetTargetRPixels() const { return targetRPixels_; }
    float GetTimer() const { return timer_; }
    platform::GameObject* GetTargetObject() const { return targetObject_.Get(); }

    // Scene data, set by the overlay template.
    platform::Ref<PanelTextScript> panelText_;
    platform::Ref<platform::GameObject> arrow_;
    platform::Ref<platform::GameObject> buttonSkip_;
    // The dimming image whose material gets the highlight.
    platform::Ref<platform::Image> image_;

private:
    // Window pixels per overlay unit.
    float OverlayScale() const;
    // A window pixel in the overlay's own coordinates.
    platform::Vector2 ToOverlay(platform::Vector2 pixel) const;
    // The centre of an interface target's rectangle, in window pixels.
    static platform::Vector2 RectCentre(const platform::RectTransform& rect);
    void MoveArrow();

    OnClickDelegate onClickListener_;
    OnClickDelegate onHoverListener_;
    OnClickDelegate onUpdateListener_;
    platform::Ref<platform::GameObject> targetObject_;
    float targetX_ = 0.0f;
    float targetY_ = 0.0f;
    float targetR_ = 0.0f;
    float targetRPixels_ = 0.0f;
    float arrowDt_ = 0.0f;
    bool isCanvasObject_ = false;
    bool canTapAnywhereToSkip_ = true;
    float timer_ = TIMER_START;
};

} // namespace tapquest
