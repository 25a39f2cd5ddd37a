#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace tapquest {

class PlayerItem;

// Where the pictures of items and item abilities sit in the scene's sprite arrays. The arrays
// belong to the scene; these rules only say which element to take, so they work on array sizes,
// or on arrays of any element type that compares equal for the same sprite.
class ItemSprites {
public:
    // The sprite arrays an item picture can come from.
    enum class Set { Allies, InappItems, Reborns };

    // One element of one array.
    struct Index {
        Set set;
        int index;
        bool operator==(const Index&) const = default;
    };

    // The large picture of `item`, given the length of the allies array, whose elements come in
    // triples (3k + 1 a large sprite, 3k + 2 its small icon). Empty when the allies array is too
    // short for the rule; the caller checks the other arrays' bounds.
    static std::optional<Index> SpriteOf(const PlayerItem& item, int alliesCount);

    // The small icon that follows `sprite` in the allies array, then in the reborns array; the
    // last match wins. Empty when the sprite is followed by nothing in either array.
    template <class Sprite>
    static std::optional<Index> IconAfter(const std::vector<Sprite>& allies,
                                          const std::vector<Sprite>& reborns,
                                          const Sprite& sprite) {
        std::optional<Index> icon;
        FindNext(allies, sprite, Set::Allies, icon);
        FindNext(reborns, sprite, Set::Reborns, icon);
        return icon;
    }

    // Icon of the ability that becomes the `abilityCount`-th of an item of `power`, among
    // `iconCount` sprites: abilities of power p use sprites 5p to 5p + 4, wrapping around a
    // shorter array. −1 when there are no sprites.
    static int AbilityIconIndex(int power, int abilityCount, int iconCount);

private:
    template <class Sprite>
    static void FindNext(const std::vector<Sprite>& array, const Sprite& sprite, Set set,
                         std::optional<Index>& icon) {
        for (std::size_t i = 0; i + 1 < array.size(); ++i) {
            if (array[i] == sprite) {
                icon = Index{set, static_cast<int>(i + 1)};
            }
        }
    }
};

} // namespace tapquest
