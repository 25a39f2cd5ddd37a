#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

#include <string>

namespace platform {
class Text;
}

namespace tapquest {

// The title and the text of a text window, and the text part of a confirm window. Either
// label may be absent; writing to a missing one does nothing.
class WindowTextScript : public platform::Component {
public:
    // The window manager calls it right after creating the window: the title and the text.
    void Initialize(const std::string& title, const std::string& description);

    void SetTitle(const std::string& title);
    void SetDescription(const std::string& description);

    platform::Ref<platform::Text> title_;
    platform::Ref<platform::Text> description_;
};

} // namespace tapquest
