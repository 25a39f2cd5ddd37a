#pragma once

#include "platform/Component.h"

namespace tapquest {

// The demonstration scene's label that counts the clicks of its button.
class ClickCounter : public platform::Component {
public:
    void Awake() override;

    // Called by the button on every click.
    void Count();
    int Clicks() const { return clicks_; }

private:
    void Show();

    int clicks_ = 0;
};

} // namespace tapquest
