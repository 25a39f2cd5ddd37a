#pragma once

#include "platform/DrawItem.h"
#include "platform/Rect.h"

#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;
class Scene;

// What a frame shows, in the order it is drawn: the world's sprites through the main camera
// (by sorting order, then hierarchy order), then each canvas by sort order with its elements
// in hierarchy order (parents before children, siblings in order). Only active objects and
// enabled components are drawn. The renderer draws it; the scenario runner finds objects on
// screen through it.
class DrawList {
public:
    // Rebuilds the list from the scene as it stands, after the frame's step.
    void Build(const Scene& scene);

    const std::vector<DrawItem>& Items() const { return items_; }

    // The window-pixel rectangle of the first object with this name as drawn: the bounds of
    // what it draws itself or, if it draws nothing itself, of what its descendants draw, cut
    // by their clip rectangles. Nothing when no such object shows.
    std::optional<Rect> ScreenRectOf(std::string_view name) const;

private:
    void AddInterface(const GameObject& element, const std::optional<Rect>& clip);
    // The bounds of what `object` draws, and its descendants too when asked.
    std::optional<Rect> DrawnBy(const GameObject& object, bool withDescendants) const;

    std::vector<DrawItem> items_;
};

} // namespace platform
