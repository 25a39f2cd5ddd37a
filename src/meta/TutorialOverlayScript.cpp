/*
 * Tracks one target object and turns its place and size into overlay coordinates, which the
 * dimming material, the arrow and the hover test then use. UpdateObjectCoords is the centre of it:
 * it writes the target fields, and Update and OnClicked both call it before they read them. Three
 * coordinate systems meet here: world units for sprites, window pixels for the pointer, and the
 * overlay's own units for drawing. Listeners may end the tutorial from inside a call, so the ways
 * of closing meet in FinishTutorial, which tolerates being called twice.
 */
#include "meta/TutorialOverlayScript.h"

#include "core/Tools.h"
#include "core/Vocab.h"
#include "meta/PanelTextScript.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

#include <cmath>

namespace tapquest {

void TutorialOverlayScript::Initialize(const std::string& text,
                                       platform::GameObject* highlightObject,
                                       OnClickDelegate onClickDelegate) {
    onClickListener_ = std::move(onClickDelegate);
    targetObject_ = highlightObject;
    if (panelText_) {
        panelText_->SetText(text);
    }
    // Places the highlight at once instead of waiting for the first Update.
    UpdateObjectCoords();
}

void TutorialOverlayScript::Start() {
    platform::Log::Write("TutorialOverlayScript Start");
    if (!buttonSkip_) {
        return;
    }
    if (auto* label = buttonSkip_->GetComponentInChildren<platform::Text>(true)) {
        label->SetText(Vocab::GetString("Skip"));
    }
    if (auto* button = buttonSkip_->GetComponent<platform::Button>()) {
        button->AddListener([overlay = platform::Ref<TutorialOverlayScript>(this)] {
            if (overlay) {
                overlay->FinishTutorial();
            }
        });
    }
}

void TutorialOverlayScript::Update() {
    if (timer_ > 0.0f) {
        timer_ -= Tools::GetDt();
    }
    if (onUpdateListener_) {
        onUpdateListener_();
    }
    // The update listener may have ended the tutorial.
    if (GetGameObject().IsDestroying()) {
        return;
    }
    // Comes before the hover test and MoveArrow, which both read the fields it sets.
    UpdateObjectCoords();
    if (onHoverListener_) {
        // A hover listener has nothing to wait for once its target is gone, so the overlay closes.
        // Without such a listener it stays, with a highlight of size zero.
        if (!targetObject_) {
            FinishTutorial();
            return;
        }
        if (IsHoversObject()) {
            onHoverListener_();
        }
    }
    MoveArrow();
}

void TutorialOverlayScript::MoveArrow() {
    arrowDt_ += Tools::GetDt() * ARROW_SPEED;
    // Subtracting a full turn, not resetting to zero, keeps the remainder, so the bobbing has no
    // jump. One cycle takes about 63 ticks, just over a second.
    if (arrowDt_ >= TWO_PI) {
        arrowDt_ -= TWO_PI;
    }
    if (platform::RectTransform* arrow = arrow_ ? arrow_->GetRectTransform() : nullptr) {
        // For a target of size 100 centred at height 0, the arrow swings between -106.5 and -91.5:
        // 99 below the centre, give or take 7.5.
        arrow->anchoredPosition = {targetX_, targetY_ - ARROW_OFFSET * targetRPixels_ +
                                                 ARROW_BOB * targetRPixels_ * std::sin(arrowDt_)};
    }
}

void TutorialOverlayScript::SetTextPanelPosition(float screenCoefX, float screenCoefY) {
    platform::RectTransform* panel =
        panelText_ ? panelText_->GetGameObject().GetRectTransform() : nullptr;
    if (panel == nullptr) {
        return;
    }
    // Window pixels count down from the top, so the share from the top is used as it is.
    const platform::Screen& screen = GetScene().GetScreen();
    panel->anchoredPosition =
        ToOverlay({float(screen.Width()) * screenCoefX, float(screen.Height()) * screenCoefY});
}

void TutorialOverlayScript::OnClicked() {
    // The target may have moved since the last Update, and the hover test depends on its current
    // size.
    UpdateObjectCoords();
    if (IsHoversObject()) {
        if (onClickListener_) {
            onClickListener_();
        } else {
            FinishTutorial();
        }
    }
    // Also reached after a tap on the target, so FinishTutorial can run a second time here; its
    // own check makes that call do nothing.
    if (canTapAnywhereToSkip_ && timer_ <= 0.0f) {
        FinishTutorial();
    }
}

bool TutorialOverlayScript::IsHoversObject() const {
    const platform::GameObject* target = targetObject_.Get();
    if (target == nullptr) {
        return false;
    }
    if (isCanvasObject_) {
        // The target's size is in overlay units; the pointer is in window pixels.
        const platform::Vector2 centre = RectCentre(*target->GetRectTransform());
        // The hover area is a circle, whatever the element's shape. With a width of 80 units and
        // 1.5 pixels per unit, its radius is 60 pixels.
        return Tools::GetDistanceToMouse(centre.x, centre.y) <=
               CANVAS_HOVER * targetRPixels_ * OverlayScale();
    }
    const auto* sprite = target->GetComponent<platform::SpriteRenderer>();
    if (sprite == nullptr) {
        return false;
    }
    const platform::Vector2 centre = sprite->WorldBounds().Center();
    // Measured in world units, with targetR_ as the full width of the bounds. A sprite 2 units
    // wide reacts within 1.9 of its centre, well past its sides.
    return Tools::GetDistanceToMouseWorld(centre.x, centre.y) <= SPRITE_HOVER * targetR_;
}

void TutorialOverlayScript::UpdateObjectCoords() {
    const platform::GameObject* target = targetObject_.Get();
    const auto* sprite =
        target != nullptr ? target->GetComponent<platform::SpriteRenderer>() : nullptr;
    // The camera is looked up only for a sprite target; an interface element needs none.
    const platform::Camera* camera =
        sprite != nullptr ? platform::Camera::Main(GetScene()) : nullptr;
    if (sprite != nullptr && camera != nullptr) {
        const platform::Rect bounds = sprite->WorldBounds();
        const platform::Vector2 centre = ToOverlay(camera->WorldToScreenPoint(bounds.Center()));
        targetX_ = centre.x;
        targetY_ = centre.y;
        // Two sizes are kept: this one in world units for the hover test, and targetRPixels_ for
        // the arrow and the highlight.
        targetR_ = bounds.width;
        // The sprite's own width: its picture's pixels, as scaled on its object; the bounds
        // carry margins around the creature that would push the arrow onto the text.
        targetRPixels_ = sprite->sprite->atlasRect.width * target->GetTransform().localScale.x;
    } else if (target != nullptr && target->GetRectTransform() != nullptr) {
        const platform::RectTransform& rect = *target->GetRectTransform();
        isCanvasObject_ = true;
        const platform::Vector2 centre = ToOverlay(RectCentre(rect));
        targetX_ = centre.x;
        targetY_ = centre.y;
        const platform::Affine toScreen = rect.LocalToWorld();
        // The length of (a, b) is how many window pixels one unit of the target's x axis covers,
        // even when it is rotated. A width of 50 at 3 pixels per unit is 150 pixels; with an
        // overlay scale of 1.5 that makes 100 overlay units.
        targetRPixels_ = rect.LocalRect().width *
                         platform::Vector2{toScreen.a, toScreen.b}.Length() / OverlayScale();
        targetR_ = 1.0f;
    } else {
        // With no target, or one that can't be located, the zeros still go to the material below,
        // so no earlier highlight stays behind.
        targetX_ = targetY_ = targetR_ = targetRPixels_ = 0.0f;
    }
    if (image_ && image_->material) {
        image_->material->SetFloat(X_FADE, targetX_);
        image_->material->SetFloat(Y_FADE, targetY_);
        image_->material->SetFloat(R_FADE, targetRPixels_);
    }
}

void TutorialOverlayScript::FinishTutorial() {
    // The skip button, a tap and a lost target can all lead here, so an overlay already being
    // destroyed is left alone.
    if (!GetGameObject().IsDestroying()) {
        GetScene().Destroy(GetGameObject());
    }
}

float TutorialOverlayScript::OverlayScale() const {
    const platform::Affine toScreen = GetGameObject().GetRectTransform()->LocalToWorld();
    // Measures the overlay's x axis only, which stands for both directions as long as the overlay
    // is scaled evenly.
    return platform::Vector2{toScreen.a, toScreen.b}.Length();
}

platform::Vector2 TutorialOverlayScript::ToOverlay(platform::Vector2 pixel) const {
    // LocalToWorld takes overlay units to window pixels, so its inverse leads back.
    return GetGameObject().GetRectTransform()->LocalToWorld().Inverse().Apply(pixel);
}

platform::Vector2 TutorialOverlayScript::RectCentre(const platform::RectTransform& rect) {
    return rect.LocalToWorld().Apply(rect.LocalRect().Center());
}

} // namespace tapquest
