#pragma once

#include "platform/Sprite.h"

#include <optional>

namespace tapquest {

// The pictures of the three currencies, as the scene's TexturesScript holds them.
class Currency {
public:
    // The sprite of a currency id (coins, crystals, souls); none for any other id. Throws
    // std::logic_error when the session's scene has no TexturesScript.
    static std::optional<platform::Sprite> GetCurrencySprite(int currency);
};

} // namespace tapquest
