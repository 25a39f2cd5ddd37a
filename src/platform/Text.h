#pragma once

#include "platform/Color.h"
#include "platform/Component.h"

#include <string>

namespace platform {

// A text label laid out inside its RectTransform. The renderer caches the drawn label and
// draws it again only when the text, size or style changed.
class Text : public Component {
public:
    enum class Alignment { Left, Center, Right };

    const std::string& GetText() const { return text_; }
    // Sets the label; setting the same text again costs nothing.
    void SetText(std::string text) {
        if (text != text_) {
            text_ = std::move(text);
            ++revision_;
        }
    }
    // Grows by one every time the text changes, so a renderer can tell when to redraw.
    unsigned Revision() const { return revision_; }

    Color color;
    // Height of a line in interface reference units.
    float fontSize = 48.0f;
    bool bold = false;
    Alignment alignment = Alignment::Center;
    // Shrinks the text to fit the rectangle instead of overflowing it.
    bool bestFit = false;
    bool raycastTarget = false;

private:
    std::string text_;
    unsigned revision_ = 0;
};

} // namespace platform
