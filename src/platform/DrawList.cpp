/*
 * Turns the scene into a flat list of draw items, back to front, and answers where objects were
 * drawn. Build first collects the world's sprites through the main camera and sorts them, then
 * walks each canvas in draw order, so the interface lies above the world. The queries read the
 * list left by the last Build rather than the scene's current layout, so their rectangles are as
 * old as that call.
 */
#include "platform/DrawList.h"

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"
#include "platform/SpriteRenderer.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

bool Draws(const Component& component) {
    return component.IsEnabled() && !component.IsDestroying();
}

Color Tinted(Color color, Color tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

// Dereferences the renderer's sprite unchecked, so the caller must have made sure that one is set.
DrawItem SpriteItem(const SpriteRenderer& renderer, const Camera& camera) {
    const Sprite& sprite = *renderer.sprite;
    const Vector2 size = sprite.WorldSize();
    // The pivot is a fraction of the size and becomes the local origin: pivot x 0.25 and width 4
    // give x from -1 to 3, or from 1 to -3 when flipped.
    const Vector2 min = (sprite.pivot * -1.0f).Scale(size);
    const Vector2 max = min + size;
    // A flipped sprite is mirrored about its pivot.
    const float flip = renderer.flipX ? -1.0f : 1.0f;
    const Affine toWorld = renderer.GetTransform().LocalToWorld();
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.corners = {Vector2{min.x * flip, min.y}, Vector2{max.x * flip, min.y},
                    Vector2{max.x * flip, max.y}, Vector2{min.x * flip, max.y}};
    for (Vector2& corner : item.corners) {
        corner = camera.WorldToScreenPoint(toWorld.Apply(corner));
    }
    item.sprite = sprite;
    item.color = renderer.color;
    item.material = renderer.material;
    item.object = Ref<GameObject>(renderer.GetGameObject());
    return item;
}

// The world sprites of a subtree in hierarchy order, each with its sorting order.
void AddWorld(const GameObject& object, const Camera& camera,
              std::vector<std::pair<int, DrawItem>>& sprites) {
    // Returning here drops the whole subtree, so a sprite below an inactive or interface object is
    // not drawn either.
    if (!object.ActiveSelf() || object.IsDestroying() || object.GetRectTransform() != nullptr) {
        return;
    }
    for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const SpriteRenderer*>(component.get());
        if (renderer != nullptr && Draws(*renderer) && renderer->sprite) {
            sprites.emplace_back(renderer->sortingOrder, SpriteItem(*renderer, camera));
        }
    }
    for (const GameObject* child : object.Children()) {
        AddWorld(*child, camera, sprites);
    }
}

void Include(std::optional<Rect>& bounds, const std::optional<Rect>& more) {
    if (!more) {
        return;
    }
    // The first rectangle is taken as it is; later ones widen it. Corners (0,0)-(10,10) and
    // (5,5)-(20,8) give (0,0)-(20,10).
    bounds = bounds ? Rect::FromMinMax({std::min(bounds->x, more->x), std::min(bounds->y, more->y)},
                                       {std::max(bounds->Max().x, more->Max().x),
                                        std::max(bounds->Max().y, more->Max().y)})
                    : more;
}

bool IsWithin(const GameObject* object, const GameObject& ancestor) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

void DrawList::Build(const Scene& scene) {
    items_.clear();
    // Without a camera the world's sprites are left out, but the canvases below are still drawn.
    if (const Camera* camera = Camera::Main(scene)) {
        std::vector<std::pair<int, DrawItem>> sprites;
        for (const GameObject* root : scene.Roots()) {
            AddWorld(*root, *camera, sprites);
        }
        // The sort must be stable to keep hierarchy order among equals: orders 1, 0, 1 come out as
        // the 0, then the two 1s as they were found.
        std::stable_sort(sprites.begin(), sprites.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& sprite : sprites) {
            items_.push_back(std::move(sprite.second));
        }
    }
    for (const Canvas* canvas : Canvas::InDrawOrder(scene)) {
        AddInterface(canvas->GetGameObject(), std::nullopt);
    }
}

// Adds an element's own items before its children's, so children lie above their parent and later
// siblings above earlier ones.
void DrawList::AddInterface(const GameObject& element, const std::optional<Rect>& clip) {
    const RectTransform* rect = element.GetRectTransform();
    if (!element.ActiveSelf() || element.IsDestroying() || rect == nullptr) {
        return;
    }
    const Button* button = element.GetComponent<Button>();
    // The tint reaches the images on the button's own object; labels and child elements keep their
    // colours.
    const Color tint = button != nullptr && button->IsEnabled() ? button->Tint() : Color::White();
    for (const auto& component : element.Components()) {
        if (!Draws(*component)) {
            continue;
        }
        const auto* image = dynamic_cast<const Image*>(component.get());
        const auto* text = dynamic_cast<const Text*>(component.get());
        if (image == nullptr && text == nullptr) {
            continue;
        }
        DrawItem item;
        item.corners = rect->ScreenCorners();
        item.clip = clip;
        item.object = Ref<GameObject>(component->GetGameObject());
        if (image != nullptr) {
            item.kind = DrawItem::Kind::Image;
            item.sprite = image->sprite;
            item.color = Tinted(image->color, tint);
            item.fillMethod = image->fillMethod;
            item.fillAmount = image->fillAmount;
            item.material = image->material;
        } else {
            // The label's line height scales with the element's vertical axis.
            const Affine toScreen = rect->LocalToWorld();
            item.kind = DrawItem::Kind::Text;
            item.color = text->color;
            item.text = text->GetText();
            // The second column is where the y axis goes, so its length is the vertical scale even
            // under rotation: a column of (0, -0.5) turns font size 40 into 20 pixels.
            item.fontPixels = text->fontSize * Vector2{toScreen.c, toScreen.d}.Length();
            item.alignment = text->alignment;
            item.bold = text->bold;
            item.bestFit = text->bestFit;
            item.textRevision = text->Revision();
        }
        // Wholly outside its viewport it is not drawn at all.
        if (item.VisibleBounds()) {
            items_.push_back(std::move(item));
        }
    }
    // The element itself was cut by the clip it was given; just its children get the new one. They
    // are visited even when the element is out of view, as they may lie elsewhere.
    const std::optional<Rect> childClip = ScrollView::ClipForChildren(element, clip);
    for (const GameObject* child : element.Children()) {
        AddInterface(*child, childClip);
    }
}

std::optional<Rect> DrawList::DrawnBy(const GameObject& object, bool withDescendants) const {
    std::optional<Rect> bounds;
    for (const DrawItem& item : items_) {
        // The drawer may be gone since Build; IsWithin answers false for null, so such an item
        // adds nothing.
        const GameObject* drawer = item.object.Get();
        if (drawer == &object || (withDescendants && IsWithin(drawer, object))) {
            Include(bounds, item.VisibleBounds());
        }
    }
    return bounds;
}

// Looks for an object that drew something itself under this name, and failing that for a container
// of drawn objects. With several of one name, the first met in draw order wins.
std::optional<Rect> DrawList::ScreenRectOf(std::string_view name) const {
    for (const DrawItem& item : items_) {
        if (const GameObject* drawer = item.object.Get();
            drawer != nullptr && drawer->Name() == name) {
            // Its own items alone count here, so a named panel's rectangle is not widened by
            // children that stick out.
            return DrawnBy(*drawer, false);
        }
    }
    for (const DrawItem& item : items_) {
        // Climbs from each drawn item towards its root, so a container with nothing drawn below it
        // is not found.
        for (const GameObject* o = item.object.Get(); o != nullptr; o = o->Parent()) {
            if (o->Name() == name) {
                return DrawnBy(*o, true);
            }
        }
    }
    return std::nullopt;
}

} // namespace platform
