#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

#include <string>

namespace platform {
class Text;
}

namespace tapquest {

// The text panel of a tutorial overlay: the box that says what the highlighted thing is for.
class PanelTextScript : public platform::Component {
public:
    // Shows `text` on the panel's label.
    void SetText(const std::string& text);
    // What the panel shows now; empty without a label.
    std::string GetText() const;

    // Scene data, set by the overlay template.
    platform::Ref<platform::Text> text_;
};

} // namespace tapquest
