#include "platform/Canvas.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

#include <algorithm>

namespace platform {

void Canvas::Awake() {
    GetScene().canvases_.push_back(this);
    Place(GetScene().GetScreen());
}

void Canvas::OnDestroy() {
    std::erase(GetScene().canvases_, this);
}

void Canvas::Place(const Screen& screen) {
    RectTransform* root = GetGameObject().GetRectTransform();
    if (root == nullptr || GetGameObject().Parent() != nullptr) {
        return;
    }
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    const float scale = std::min(width / referenceResolution.x, height / referenceResolution.y);
    // A minimised window has no size to fit; the last placement stands until it comes back.
    if (!(scale > 0.0f)) {
        return;
    }
    const float used = maxAspect > 0.0f ? std::min(width, height * maxAspect) : width;
    const float left = (width - used) * 0.5f;
    scale_ = scale;
    size_ = {used / scale, height / scale};
    // Reference units are y up from the root's pivot; window pixels are y down from the top
    // left corner.
    const Vector2 pivot = root->pivot;
    root->SetRootPlacement(
        {scale, 0.0f, 0.0f, -scale, left + pivot.x * used, (1.0f - pivot.y) * height}, size_);
}

std::vector<Canvas*> Canvas::InDrawOrder(const Scene& scene) {
    std::vector<Canvas*> canvases;
    for (GameObject* root : scene.Roots()) {
        if (root->IsDestroying() || !root->ActiveSelf() || root->GetRectTransform() == nullptr) {
            continue;
        }
        if (Canvas* canvas = root->GetComponent<Canvas>();
            canvas != nullptr && canvas->IsEnabled()) {
            canvases.push_back(canvas);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return canvases;
}

void Canvas::PlaceAll(const Scene& scene) {
    // Place itself passes over a canvas that is not on a root.
    for (Canvas* canvas : scene.canvases_) {
        if (!canvas->IsDestroying()) {
            canvas->Place(scene.GetScreen());
        }
    }
}

} // namespace platform
