#pragma once

#include "platform/Component.h"

namespace tapquest {

// A layer of the tutorial canvas that makes the game modal while it is shown, as an open window
// does: the window manager counts a shown overlay as an open window. The tutorial overlay is
// one.
class ModalOverlay : public platform::Component {};

} // namespace tapquest
