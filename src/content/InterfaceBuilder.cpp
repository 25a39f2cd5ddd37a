/*
 * Creates interface objects, places them within their parent and attaches the components that draw
 * them or take taps. Element and Stretched make the objects, AddImage, AddColor and AddLabel each
 * put one component on an object, and the button and window functions are put together from these.
 * Nothing is kept between calls: the functions return references to what they have just added or
 * found, for the caller to adjust further. Images from AddImage let the pointer through unless the
 * caller turns raycastTarget on afterwards.
 */
#include "content/InterfaceBuilder.h"

#include "core/GameAtlas.h"
#include "core/TextLabelScript.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/ScaleOnMouseDownScript.h"
#include "ui/WindowScript.h"

#include <stdexcept>

namespace tapquest {

namespace {

// LabelledButton gives the child this name and ButtonLabel looks it up by the same name, so the
// two must agree.
constexpr const char* BUTTON_LABEL = "Label";
// Button labels keep clear of the button's rim.
constexpr float LABEL_INSET = 0.8f;

} // namespace

platform::Canvas& InterfaceBuilder::GameCanvas(platform::GameObject& root, int sortOrder) {
    auto& canvas = root.AddComponent<platform::Canvas>();
    canvas.sortOrder = sortOrder;
    // The limit is width over height: in a window 1920 units high the column is at most 1440 wide.
    canvas.maxAspect = MAX_ASPECT;
    return canvas;
}

platform::GameObject& InterfaceBuilder::Element(platform::GameObject& parent, std::string name,
                                                platform::Vector2 anchor, platform::Vector2 size,
                                                platform::Vector2 position) {
    platform::GameObject& element =
        parent.GetScene().CreateInterfaceObject(std::move(name), &parent);
    // Offsets grow to the right and upward: anchor TOP_RIGHT with position {-125, -38} puts the
    // centre 125 left of the parent's right edge and 38 below its top.
    element.GetRectTransform()->SetFixed(anchor, size, position);
    return element;
}

platform::GameObject& InterfaceBuilder::Stretched(platform::GameObject& parent, std::string name) {
    platform::GameObject& element =
        parent.GetScene().CreateInterfaceObject(std::move(name), &parent);
    element.GetRectTransform()->SetStretch();
    return element;
}

platform::Image& InterfaceBuilder::AddImage(platform::GameObject& element,
                                            std::string_view sprite) {
    auto& image = element.AddComponent<platform::Image>();
    image.sprite = GameAtlas::Get().Get(sprite);
    // A picture laid over a button, such as its icon, must not take the tap meant for the button.
    image.raycastTarget = false;
    return image;
}

platform::Image& InterfaceBuilder::AddColor(platform::GameObject& element, platform::Color color,
                                            bool catchesPointer) {
    auto& image = element.AddComponent<platform::Image>();
    image.color = color;
    image.raycastTarget = catchesPointer;
    return image;
}

platform::Text& InterfaceBuilder::AddLabel(platform::GameObject& element, float fontSize,
                                           platform::Color color, bool bold) {
    auto& label = element.AddComponent<platform::Text>();
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    // Text too long for the element shrinks to fit. A caller that wants it to wrap at full size
    // clears this flag on the returned label.
    label.bestFit = true;
    return label;
}

platform::Text& InterfaceBuilder::Label(platform::GameObject& parent, std::string name,
                                        platform::Vector2 anchor, platform::Vector2 size,
                                        platform::Vector2 position, float fontSize,
                                        platform::Color color, bool bold) {
    return AddLabel(Element(parent, std::move(name), anchor, size, position), fontSize, color,
                    bold);
}

platform::Button& InterfaceBuilder::AddButton(platform::GameObject& element,
                                              std::string_view sprite) {
    // AddImage has just switched the pointer off, and without it the button would get no taps.
    AddImage(element, sprite).raycastTarget = true;
    element.AddComponent<ScaleOnMouseDownScript>();
    return element.AddComponent<platform::Button>();
}

platform::GameObject& InterfaceBuilder::LabelledButton(platform::GameObject& parent,
                                                       std::string name, std::string_view sprite,
                                                       platform::Vector2 anchor,
                                                       platform::Vector2 size,
                                                       platform::Vector2 position,
                                                       const std::string& textKey) {
    platform::GameObject& button = Element(parent, std::move(name), anchor, size, position);
    AddButton(button, sprite);
    // Box and font both follow the button's size: a 230×110 button gets a 184×88 label box and a
    // font size of 46.2.
    platform::GameObject& label = Element(button, BUTTON_LABEL, CENTER, size * LABEL_INSET);
    AddLabel(label, size.y * 0.42f, platform::Color::White(), true);
    if (!textKey.empty()) {
        label.AddComponent<TextLabelScript>(textKey);
    }
    return button;
}

// A missing child and a child without a Text both end in the exception, so the returned reference
// is always to an existing label.
platform::Text& InterfaceBuilder::ButtonLabel(const platform::GameObject& button) {
    platform::GameObject* label = button.FindChild(BUTTON_LABEL);
    platform::Text* text = label == nullptr ? nullptr : label->GetComponent<platform::Text>();
    if (text == nullptr) {
        throw std::logic_error("Button " + button.Name() + " has no label");
    }
    return *text;
}

InterfaceBuilder::WindowParts InterfaceBuilder::Window(platform::Scene& scene,
                                                       platform::GameObject* parent,
                                                       std::string name,
                                                       platform::Vector2 frameSize, float shade) {
    platform::GameObject& root = scene.CreateInterfaceObject(std::move(name), parent);
    root.GetRectTransform()->SetStretch();
    AddColor(root, {0.0f, 0.0f, 0.0f, shade}, true);
    // Created before the frame, so it is drawn behind the panel. It can let the pointer through
    // because the root already catches it. With the default shade of 0.45, showing it as well
    // darkens the game to 1 - 0.55 × 0.65, about 0.64.
    platform::GameObject& fade = Stretched(root, "Fade");
    AddColor(fade, {0.0f, 0.0f, 0.0f, 0.35f}, false);
    fade.SetActive(false);
    auto& window = root.AddComponent<WindowScript>();
    window.fade_ = fade;
    platform::GameObject& frame = Element(root, "Frame", CENTER, frameSize);
    AddImage(frame, "WindowFrame").raycastTarget = true;
    return {root, frame, window};
}

platform::GameObject& InterfaceBuilder::TitleRibbon(platform::GameObject& frame) {
    // The centre lies 10 above the frame's top edge, so the 150 high ribbon stands 85 above the
    // edge and hangs 65 below it.
    platform::GameObject& ribbon =
        Element(frame, "TitlePlate", TOP, {760.0f, 150.0f}, {0.0f, 10.0f});
    AddImage(ribbon, "Ribbon");
    return ribbon;
}

} // namespace tapquest
