#pragma once

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Vector2.h"

#include <string>
#include <string_view>

namespace platform {
class Button;
class Canvas;
class Image;
class Text;
} // namespace platform

namespace tapquest {

class WindowScript;

// Small steps the interface templates are built from: elements placed on the 1080×1920
// reference, atlas images, labels and buttons with press feedback, in the game's colours.
class InterfaceBuilder {
public:
    // The game's text colours.
    static constexpr platform::Color CREAM{1.0f, 0.96f, 0.86f, 1.0f};
    static constexpr platform::Color GOLD{1.0f, 0.83f, 0.3f, 1.0f};
    static constexpr platform::Color DARK{0.16f, 0.12f, 0.24f, 1.0f};

    // Anchors: fractions of the parent's size.
    static constexpr platform::Vector2 CENTER{0.5f, 0.5f};
    static constexpr platform::Vector2 TOP{0.5f, 1.0f};
    static constexpr platform::Vector2 TOP_LEFT{0.0f, 1.0f};
    static constexpr platform::Vector2 TOP_RIGHT{1.0f, 1.0f};
    static constexpr platform::Vector2 BOTTOM{0.5f, 0.0f};
    static constexpr platform::Vector2 LEFT{0.0f, 0.5f};
    static constexpr platform::Vector2 RIGHT{1.0f, 0.5f};

    // An element of `size` whose centre lies `position` from `anchor` of its parent.
    // Makes `root` a canvas of the game drawn at `sortOrder`: in a window wider than 3:4 it keeps
    // to a centred column of that shape, so the interface stays together.
    static platform::Canvas& GameCanvas(platform::GameObject& root, int sortOrder);
    static constexpr float MAX_ASPECT = 0.75f;

    static platform::GameObject& Element(platform::GameObject& parent, std::string name,
                                         platform::Vector2 anchor, platform::Vector2 size,
                                         platform::Vector2 position = {});
    // An element stretched over its whole parent.
    static platform::GameObject& Stretched(platform::GameObject& parent, std::string name);
    // Shows the atlas sprite `sprite` over the element.
    static platform::Image& AddImage(platform::GameObject& element, std::string_view sprite);
    // A plain colour over the element, catching the pointer or letting it through.
    static platform::Image& AddColor(platform::GameObject& element, platform::Color color,
                                     bool catchesPointer);
    // A label filling the element.
    static platform::Text& AddLabel(platform::GameObject& element, float fontSize,
                                    platform::Color color = CREAM, bool bold = false);
    // A label element of its own.
    static platform::Text& Label(platform::GameObject& parent, std::string name,
                                 platform::Vector2 anchor, platform::Vector2 size,
                                 platform::Vector2 position, float fontSize,
                                 platform::Color color = CREAM, bool bold = false);
    // A button drawn with the atlas sprite `sprite`, shrinking while pressed.
    static platform::Button& AddButton(platform::GameObject& element, std::string_view sprite);
    // A button element with a bold label "Label" across it; `textKey`, when given, localizes
    // the label once the button starts.
    static platform::GameObject& LabelledButton(platform::GameObject& parent, std::string name,
                                                std::string_view sprite, platform::Vector2 anchor,
                                                platform::Vector2 size, platform::Vector2 position,
                                                const std::string& textKey = "");
    // The label of a button made by LabelledButton.
    static platform::Text& ButtonLabel(const platform::GameObject& button);

    // What every window is made of.
    struct WindowParts {
        platform::GameObject& root;
        platform::GameObject& frame;
        WindowScript& window;
    };
    // A window named `name` under `parent`: a full-screen shade of alpha `shade` that dims the
    // game and keeps the pointer from it, the darker backdrop EnableFade shows (hidden), its
    // WindowScript, and the framed panel of `frameSize` in the middle.
    static WindowParts Window(platform::Scene& scene, platform::GameObject* parent,
                              std::string name, platform::Vector2 frameSize, float shade = 0.45f);
    // The ribbon across the top of a window's frame that carries its title.
    static platform::GameObject& TitleRibbon(platform::GameObject& frame);
};

} // namespace tapquest
