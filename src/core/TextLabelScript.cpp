/*
 * Writes the localized text once at start, and does nothing if its object has no text component.
 */
#include "core/TextLabelScript.h"

#include "core/Vocab.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace tapquest {

void TextLabelScript::Start() {
    if (auto* label = GetGameObject().GetComponent<platform::Text>()) {
        label->SetText(Vocab::GetString(TextId) + AdditionalPlainText);
    }
}

} // namespace tapquest
