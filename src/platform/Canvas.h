#pragma once

#include "platform/Component.h"
#include "platform/Vector2.h"

#include <vector>

namespace platform {

class Scene;
class Screen;

// The root of an interface tree: its elements are laid out on a reference resolution that is
// scaled to the window with its proportions kept, and the canvas is stretched to the window's
// shape, so anchored elements follow the window's edges. Canvases are drawn, and take the
// pointer, by sort order: a higher order lies above a lower one.
class Canvas : public Component {
public:
    // The sort orders the game's canvases use.
    static constexpr int ORDER_GAME = 0;
    static constexpr int ORDER_WINDOWS = 1;
    static constexpr int ORDER_TUTORIAL = 2;

    int sortOrder = ORDER_GAME;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    // The widest shape, width over height, the canvas takes: a wider window gets a centred
    // column of that shape, so a landscape window keeps a portrait interface together instead
    // of pulling the edge-anchored elements apart. 0 takes the whole window.
    float maxAspect = 0.0f;

    // Places the root at once, so that elements built with the canvas have window positions
    // before the next frame.
    void Awake() override;
    void OnDestroy() override;

    // Fits the root to the screen; the engine calls it at the start of every frame. A canvas
    // that is not on a root interface object does nothing.
    void Place(const Screen& screen);
    // Window pixels per reference unit.
    float ScaleFactor() const { return scale_; }
    // The canvas in reference units: the window's size over the scale factor.
    Vector2 Size() const { return size_; }

    // The canvases that are drawn this frame (enabled, on active root interface objects),
    // lowest sort order first and, within one order, in root order.
    static std::vector<Canvas*> InDrawOrder(const Scene& scene);
    // Places every canvas of the scene, shown or hidden, so that one shown later is placed.
    static void PlaceAll(const Scene& scene);

private:
    float scale_ = 1.0f;
    Vector2 size_;
};

} // namespace platform
