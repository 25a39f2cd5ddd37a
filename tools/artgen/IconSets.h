#pragma once

#include "Artwork.h"
#include "Color.h"
#include "IconLibrary.h"

#include <string>
#include <vector>

namespace artgen {

// The icon pictures of the game's item, ability and interface lists: which silhouette and
// colours each entry has, and how each kind of entry (card, large picture, small icon,
// ability badge) is drawn.
class IconSets {
public:
    // One entry's look: an icon of the set and its colours.
    struct Motif {
        const char* icon;
        Color color;      // the silhouette
        Color background; // the plate behind it
    };

    // The click weapon (0) and the 24 automatic-attack allies, in item power order.
    static const std::vector<Motif>& Allies();
    // The four soul items: automatic damage, click damage, critical chance, enemy reward.
    static const std::vector<Motif>& SoulItems();
    // The four crystal items, in the order the item rules index them: all damage, critical
    // chance, automatic taps, critical damage.
    static const std::vector<Motif>& CrystalItems();
    // The five player abilities in type order: automatic taps, critical chance, double damage,
    // double coins, coins per tap.
    static const std::vector<Motif>& PlayerAbilities();
    static const std::vector<std::string>& PlayerAbilityNames();
    static const std::vector<std::string>& CrystalItemNames();
    static const std::vector<std::string>& SoulItemNames();

    // "wizard-staff" becomes "WizardStaff".
    static std::string Title(const std::string& icon);

    // A card of `tier` (0 common to 4 legendary) with the motif as its portrait; 200x256.
    static Artwork Card(const IconLibrary& icons, std::string name, const Motif& motif, int tier);
    // The motif alone, large; 256x256.
    static Artwork Large(const IconLibrary& icons, std::string name, const Motif& motif);
    // The motif on a square badge, for list rows; 128x128.
    static Artwork Small(const IconLibrary& icons, std::string name, const Motif& motif);
    // The motif on a round badge, for ability buttons; 192x192.
    static Artwork Round(const IconLibrary& icons, std::string name, const Motif& motif);
    // An item ability: the owner's motif on a badge of the ability's tier with a corner mark;
    // 128x128.
    static Artwork ItemAbility(const IconLibrary& icons, std::string name, const Motif& motif,
                               int slot);
    // An interface glyph: just the emblem in `color`, square of `size`.
    static Artwork Glyph(const IconLibrary& icons, std::string name, const char* icon, Color color,
                         int size);
};

} // namespace artgen
