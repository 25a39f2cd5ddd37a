/*
 * Writes a window's title and text into two optional labels; Initialize goes through both setters,
 * which can also be called later to replace one text alone.
 */
#include "ui/WindowTextScript.h"

#include "platform/Text.h"

namespace tapquest {

void WindowTextScript::Initialize(const std::string& title, const std::string& description) {
    SetTitle(title);
    SetDescription(description);
}

void WindowTextScript::SetTitle(const std::string& title) {
    if (title_) {
        title_->SetText(title);
    }
}

void WindowTextScript::SetDescription(const std::string& description) {
    if (description_) {
        description_->SetText(description);
    }
}

} // namespace tapquest
