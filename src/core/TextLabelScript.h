#pragma once

#include "platform/Component.h"

#include <string>

namespace tapquest {

// Localizes a static label placed in the scene: when it starts, its label shows the text of
// `TextId` followed by `AdditionalPlainText`. It does not follow later changes.
class TextLabelScript : public platform::Component {
public:
    TextLabelScript(std::string textId, std::string additionalPlainText = "")
        : TextId(std::move(textId)), AdditionalPlainText(std::move(additionalPlainText)) {}

    void Start() override;

    std::string TextId;
    std::string AdditionalPlainText;
};

} // namespace tapquest
