#include "ui/WindowTextScript.h"

#include "platform/Text.h"

namespace tapquest {

void WindowTextScript::SetTitle(const std::string& title) {
    if (_Title) {
        _Title->SetText(title);
    }
}

void WindowTextScript::SetDescription(const std::string& description) {
    if (_Description) {
        _Description->SetText(description);
    }
}

} // namespace tapquest
