#pragma once

#include "platform/Object.h"
#include "platform/Sprite.h"

#include <optional>

namespace tapquest {

class ItemAbility;
class PlayerItem;
class TexturesScript;

// The pictures of items and item abilities, taken from the scene's TexturesScript by the index
// rules of ItemSprites. Each call throws std::logic_error when the session's scene has no
// TexturesScript; an index the sprite arrays are too short for gives no picture. The game
// session keeps one, which remembers where the textures are: a shop build asks for hundreds of
// pictures, and looking through the whole scene for each would cost milliseconds.
class ItemPictures {
public:
    // The large picture of the item, for the item windows.
    static std::optional<platform::Sprite> GetSprite(const PlayerItem& item);
    // The small picture of the item, for its shop row: the icon that follows its large picture
    // in the sprite sets, or the large picture itself (crystal items have only one).
    static std::optional<platform::Sprite> GetIcon(const PlayerItem& item);
    // The icon the item ability was given when it joined its item.
    static std::optional<platform::Sprite> GetAbilityIcon(const ItemAbility& ability);

private:
    // The scene's textures, found on first need and again once they are gone.
    static const TexturesScript& Textures();

    platform::Ref<TexturesScript> textures_;
};

} // namespace tapquest
