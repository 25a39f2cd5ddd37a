/*
 * Keeps a click count and writes it to the Text on its own object, at Awake and after each Count.
 */
#include "app/ClickCounter.h"

#include "platform/GameObject.h"
#include "platform/Text.h"

#include <string>

namespace tapquest {

void ClickCounter::Awake() {
    Show();
}

void ClickCounter::Count() {
    ++clicks_;
    Show();
}

void ClickCounter::Show() {
    if (auto* label = GetGameObject().GetComponent<platform::Text>()) {
        label->SetText("Clicks: " + std::to_string(clicks_));
    }
}

} // namespace tapquest
