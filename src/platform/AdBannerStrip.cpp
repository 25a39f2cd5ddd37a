/*
 * Builds a banner from three nested objects, a canvas, a strip and a caption, and holds its size
 * constant in window pixels. Show creates them and fits the strip once; Update fits it again each
 * frame, because the canvas scale can change. Fit reads that scale from the strip's parent, so the
 * strip has to stay a direct child of the canvas object.
 */
#include "platform/AdBannerStrip.h"

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"

namespace platform {

namespace {

constexpr Color STRIP{0.82f, 0.84f, 0.88f, 1.0f};
constexpr Color LABEL{0.25f, 0.27f, 0.32f, 1.0f};

} // namespace

AdBannerStrip& AdBannerStrip::Show(Scene& scene, int sortOrder, int widthPixels, int heightPixels,
                                   const std::string& label) {
    GameObject& root = scene.CreateInterfaceObject(OBJECT_NAME);
    root.AddComponent<Canvas>().sortOrder = sortOrder;

    GameObject& strip = scene.CreateInterfaceObject(STRIP_NAME, &root);
    RectTransform& rect = *strip.GetRectTransform();
    // With both anchors on one point, sizeDelta is the strip's full size, which Fit relies on. The
    // pivot makes it grow upwards from the bottom edge.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    auto& image = strip.AddComponent<Image>();
    image.color = STRIP;
    image.raycastTarget = false;

    GameObject& caption = scene.CreateInterfaceObject("AdBannerLabel", &strip);
    caption.GetRectTransform()->SetStretch();
    auto& text = caption.AddComponent<Text>();
    text.SetText(label);
    text.color = LABEL;
    text.alignment = Text::Alignment::Left;

    auto& banner = strip.AddComponent<AdBannerStrip>();
    banner.widthPixels_ = widthPixels;
    banner.heightPixels_ = heightPixels;
    banner.label_ = text;
    banner.Fit();
    return banner;
}

void AdBannerStrip::SetLabel(const std::string& label) {
    if (label_) {
        label_->SetText(label);
    }
}

void AdBannerStrip::Update() {
    Fit();
}

void AdBannerStrip::Fit() {
    const GameObject* root = GetGameObject().Parent();
    const Canvas* canvas = root != nullptr ? root->GetComponent<Canvas>() : nullptr;
    // Written as a negation so that NaN is refused along with zero and negative scales; the strip
    // then keeps its last size.
    if (canvas == nullptr || !(canvas->ScaleFactor() > 0.0f)) {
        return;
    }
    const float scale = canvas->ScaleFactor();
    RectTransform& rect = *GetGameObject().GetRectTransform();
    // At a scale of 2, a banner of 640 by 100 pixels becomes 320 by 50 canvas units.
    rect.sizeDelta = {static_cast<float>(widthPixels_) / scale,
                      static_cast<float>(heightPixels_) / scale};
    // A small label, a third of the strip's height, set in from the left edge by as much.
    if (label_) {
        label_->fontSize = rect.sizeDelta.y / 3.0f;
        // The caption is stretched over the strip, so a negative width narrows it. A strip 60
        // units high gives a font size of 20 and a caption 40 narrower, 20 on each side.
        label_->GetGameObject().GetRectTransform()->sizeDelta = {-rect.sizeDelta.y * 2.0f / 3.0f,
                                                                 0.0f};
    }
}

} // namespace platform
