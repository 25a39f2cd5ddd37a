/*
 * Maps a currency id to its picture, looking up the scene's TexturesScript anew on each call, so
 * no pointer into a scene outlives the call.
 */
#include "player/Currency.h"

#include "core/GameSession.h"
#include "core/TexturesScript.h"
#include "economy/PlayerItem.h"
#include "platform/Scene.h"

#include <stdexcept>

namespace tapquest {

std::optional<platform::Sprite> Currency::GetCurrencySprite(int currency) {
    platform::Scene* scene = GameSession::Current().GetScene();
    const TexturesScript* textures =
        scene == nullptr ? nullptr : scene->FindObjectOfType<TexturesScript>(true);
    // Tested before the id, so an unknown currency also throws here when there is no scene or no
    // textures.
    if (textures == nullptr) {
        throw std::logic_error("Currency: the scene has no TexturesScript");
    }
    switch (currency) {
    case PlayerItem::CURRENCY_COINS:
        return textures->coinsSprite_;
    case PlayerItem::CURRENCY_CRYSTALS:
        return textures->diamondsSprite_;
    case PlayerItem::CURRENCY_SOULS:
        return textures->soulsSprite_;
    default:
        return std::nullopt;
    }
}

} // namespace tapquest
