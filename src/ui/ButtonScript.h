#pragma once

#include "platform/Component.h"

#include <functional>

namespace tapquest {

// A click adapter: runs one callback, given in code, when the button on its object is clicked.
// Confirm actions throughout the game are handed over this way.
class ButtonScript : public platform::Component {
public:
    // A callback without arguments, run on a confirm click.
    using OnClickDelegate = std::function<void()>;

    // Remembers `onClick` and has the object's button run it on every click. Only an element
    // with a parent and a button takes a listener; elsewhere this does nothing.
    void SetOnClickListener(OnClickDelegate onClick);
    // Runs the remembered callback, if there is one; the button calls it on a click.
    void OnClickListener();

    OnClickDelegate onClickListener_;
};

} // namespace tapquest
