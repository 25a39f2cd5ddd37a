#pragma once

#include "platform/Component.h"

namespace tapquest {

// The main screen's reincarnation button: it opens the reincarnation window, which either says
// what reincarnation needs or offers it with its soul reward.
class ButtonReincarnationScript : public platform::Component {
public:
    // The button's click, bound by its template.
    void OnClickReincarnate();
};

} // namespace tapquest
