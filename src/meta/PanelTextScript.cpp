/*
 * Passes text to and from the label; without a label, setting the text does nothing.
 */
#include "meta/PanelTextScript.h"

#include "platform/Text.h"

namespace tapquest {

void PanelTextScript::SetText(const std::string& text) {
    if (text_) {
        text_->SetText(text);
    }
}

std::string PanelTextScript::GetText() const {
    return text_ ? text_->GetText() : std::string();
}

} // namespace tapquest
