#pragma once

#include <functional>
#include <utility>

namespace tapquest {

// Whether the game is modal: a window or a tutorial overlay is shown. The window manager,
// which sits above the rules, answers; the enemy and the coins below it ask here. With no
// window manager in the game nothing is shown. One per game session.
class ModalState {
public:
    // No window and no overlay is shown on the running session.
    static bool IsEmpty();

    // Who answers from now on; an empty function stands for nobody.
    void SetSource(std::function<bool()> isEmpty) { isEmpty_ = std::move(isEmpty); }

private:
    std::function<bool()> isEmpty_;
};

} // namespace tapquest
