#pragma once

#include "core/GameClock.h"
#include "core/NumberText.h"
#include "core/Pointer.h"
#include "core/RandomDraw.h"
#include "core/Vocab.h"

#include <string>

namespace tapquest {

// The one name the rules call the shared helpers by: number and time texts, the clocks, the
// random draws, the pointer and text look-ups. It adds nothing of its own; each helper lives
// in its own class.
class Tools : public NumberText, public GameClock, public RandomDraw, public Pointer {
public:
    // The localized text of `key`.
    static std::string GetString(const std::string& key) { return Vocab::GetString(key); }
};

} // namespace tapquest
