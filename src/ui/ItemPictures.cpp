/*
 * Turns an item or ability into a sprite in two steps: ItemSprites names a set and an index, then
 * the scene's texture arrays are read at that index with a bounds check. The textures are looked
 * up through a reference kept in the current session, so a session must be current before a
 * picture is asked for.
 */
#include "ui/ItemPictures.h"

#include "core/GameSession.h"
#include "core/TexturesScript.h"
#include "economy/ItemAbility.h"
#include "economy/ItemSprites.h"
#include "economy/PlayerItem.h"
#include "platform/Scene.h"

#include <stdexcept>
#include <vector>

namespace tapquest {

namespace {

// For three sprites the indexes 0 to 2 give a picture; -1 and 3 give none.
std::optional<platform::Sprite> At(const std::vector<platform::Sprite>& sprites, int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size())) {
        return std::nullopt;
    }
    return sprites[static_cast<std::size_t>(index)];
}

const std::vector<platform::Sprite>& SetOf(const TexturesScript& textures, ItemSprites::Set set) {
    switch (set) {
    case ItemSprites::Set::InappItems:
        return textures.iconInappItems_;
    case ItemSprites::Set::Reborns:
        return textures.iconReborns_;
    case ItemSprites::Set::Allies:
        break;
    }
    return textures.iconAllies_;
}

} // namespace

const TexturesScript& ItemPictures::Textures() {
    GameSession& session = GameSession::Current();
    platform::Ref<TexturesScript>& textures = session.Get<ItemPictures>().textures_;
    // A textures object that is being destroyed can still be referenced, so it is searched for
    // again as well. A failed search leaves the reference empty, and the next call tries anew.
    if (!textures || textures->IsDestroying()) {
        platform::Scene* scene = session.GetScene();
        textures = scene == nullptr ? nullptr : scene->FindObjectOfType<TexturesScript>(true);
    }
    if (!textures) {
        throw std::logic_error("ItemPictures: the scene has no TexturesScript");
    }
    return *textures;
}

std::optional<platform::Sprite> ItemPictures::GetSprite(const PlayerItem& item) {
    const TexturesScript& textures = Textures();
    const std::optional<ItemSprites::Index> index =
        ItemSprites::SpriteOf(item, static_cast<int>(textures.iconAllies_.size()));
    if (!index) {
        return std::nullopt;
    }
    return At(SetOf(textures, index->set), index->index);
}

// The icon is found from the large sprite itself, not from the item. When no icon follows it, the
// large picture is the fallback; without a large picture there is no icon either.
std::optional<platform::Sprite> ItemPictures::GetIcon(const PlayerItem& item) {
    const std::optional<platform::Sprite> sprite = GetSprite(item);
    if (!sprite || item.GetCurrency() == PlayerItem::CURRENCY_CRYSTALS) {
        return sprite;
    }
    const TexturesScript& textures = Textures();
    const std::optional<ItemSprites::Index> icon =
        ItemSprites::IconAfter(textures.iconAllies_, textures.iconReborns_, *sprite);
    if (!icon) {
        return sprite;
    }
    return At(SetOf(textures, icon->set), icon->index);
}

std::optional<platform::Sprite> ItemPictures::GetAbilityIcon(const ItemAbility& ability) {
    return At(Textures().iconSprites_, ability.GetIcon());
}

} // namespace tapquest
