/*
 * Pairs icon names with colours and paints them as finished pictures. The table functions hold
 * fixed lists, and the name lists run parallel to them by index, so entry i of one belongs to
 * entry i of the other. The drawing functions share one sequence: make a canvas, paint a plate or
 * glow where the kind has one, fetch the icon's mask at a fixed size, and lay it on top as a
 * coloured emblem. Positions are pixel constants tied to the canvas size, so the two have to
 * change together.
 */
#include "IconSets.h"

#include "IconArt.h"
#include "Shade.h"

#include <cctype>

namespace artgen {

namespace {

constexpr Color STEEL = Color::Hex(0xc8d6e8);
constexpr Color WOOD = Color::Hex(0xc08a4e);
constexpr Color GOLD = Color::Hex(0xffcc33);

// The initializer is positional and has to follow the field order of Artwork. The picture gets a
// centred pivot and no border, so it is not nine-sliced.
Artwork Blank(std::string name, int w, int h) {
    return {std::move(name), Surface(w, h), {0.5, 0.5}, 100.0, std::nullopt};
}

} // namespace

// Position is meaning here: index 0 is the click weapon and 1 to 24 are the allies. Inserting or
// reordering a row gives every later item another picture. The list is built on the first call and
// shared afterwards, so references to its entries stay valid.
const std::vector<IconSets::Motif>& IconSets::Allies() {
    static const std::vector<Motif> allies = {
        {"broadsword", STEEL, Color::Hex(0x3a6fd8)},
        {"bow-arrow", WOOD, Color::Hex(0x3f9a4a)},
        {"battle-axe", STEEL, Color::Hex(0xb5472f)},
        {"wizard-staff", Color::Hex(0xb98cff), Color::Hex(0x4b2f9a)},
        {"crossbow", WOOD, Color::Hex(0x7a5a3a)},
        {"flail", Color::Hex(0xaab4c4), Color::Hex(0x4a5a7a)},
        {"wolf-head", Color::Hex(0xd0d8e4), Color::Hex(0x35507a)},
        {"trident", Color::Hex(0x6fe0e8), Color::Hex(0x1e6f9a)},
        {"spell-book", Color::Hex(0xff8a5a), Color::Hex(0x7a2a4a)},
        {"thor-hammer", Color::Hex(0xdfe8ff), Color::Hex(0x2a4ab0)},
        {"owl", Color::Hex(0xe0b070), Color::Hex(0x5a3a6a)},
        {"katana", STEEL, Color::Hex(0xb0303a)},
        {"crystal-wand", Color::Hex(0x8ff0ff), Color::Hex(0x3a3ab0)},
        {"eagle-emblem", GOLD, Color::Hex(0x8a3a1a)},
        {"scythe", Color::Hex(0xc0c4d0), Color::Hex(0x3a2a4a)},
        {"cannon", Color::Hex(0x9aa0aa), Color::Hex(0x6a4a2a)},
        {"bear-head", Color::Hex(0xc08a5a), Color::Hex(0x3a5a2a)},
        {"shuriken", Color::Hex(0xd8e0ea), Color::Hex(0x2a2a3a)},
        {"fire-bowl", Color::Hex(0xffa030), Color::Hex(0x8a2010)},
        {"dragon-head", Color::Hex(0x7adf6a), Color::Hex(0x1f5a3a)},
        {"spiked-mace", STEEL, Color::Hex(0x5a3a8a)},
        {"lightning-helix", Color::Hex(0xfff06a), Color::Hex(0x2a3a9a)},
        {"unicorn", Color::Hex(0xfff0ff), Color::Hex(0xc04aa0)},
        {"catapult", WOOD, Color::Hex(0x5a6a3a)},
        {"winged-sword", GOLD, Color::Hex(0x2a6ab0)},
    };
    return allies;
}

const std::vector<IconSets::Motif>& IconSets::SoulItems() {
    static const std::vector<Motif> souls = {
        {"ghost-ally", Color::Hex(0xa8f4ff), Color::Hex(0x4a2a8a)},
        {"fist", Color::Hex(0xc8a8ff), Color::Hex(0x3a1f6a)},
        {"on-target", Color::Hex(0xff9ad8), Color::Hex(0x5a1f6a)},
        {"two-coins", Color::Hex(0xffe08a), Color::Hex(0x3f2a7a)},
    };
    return souls;
}

// Runs parallel to SoulItems: index 1, for instance, joins "ClickDamage" to the fist motif. A
// change to one list needs the same change in the other.
const std::vector<std::string>& IconSets::SoulItemNames() {
    static const std::vector<std::string> names = {"AutoDamage", "ClickDamage", "CritChance",
                                                   "EnemyReward"};
    return names;
}

const std::vector<IconSets::Motif>& IconSets::CrystalItems() {
    static const std::vector<Motif> crystals = {
        {"crossed-swords", STEEL, Color::Hex(0x1f8fb8)},
        {"bullseye", Color::Hex(0xff6a6a), Color::Hex(0x1f7ab8)},
        {"click", Color::Hex(0xfff4c0), Color::Hex(0x1f9aa8)},
        {"explosion-rays", Color::Hex(0xffb03a), Color::Hex(0x2a6ac0)},
    };
    return crystals;
}

// Runs parallel to CrystalItems, so "AutoTaps" at index 2 belongs to the click motif.
const std::vector<std::string>& IconSets::CrystalItemNames() {
    static const std::vector<std::string> names = {"AllDamage", "CritChance", "AutoTaps",
                                                   "CritDamage"};
    return names;
}

const std::vector<IconSets::Motif>& IconSets::PlayerAbilities() {
    static const std::vector<Motif> abilities = {
        {"pointing", Color::Hex(0xfff0d0), Color::Hex(0x2f9a4a)},
        {"targeted", Color::Hex(0xffd0d0), Color::Hex(0xc0303a)},
        {"sword-brandish", STEEL, Color::Hex(0xe0701a)},
        {"coins", GOLD, Color::Hex(0x8a4ac0)},
        {"magic-palm", Color::Hex(0xffe07a), Color::Hex(0x1f7ab0)},
    };
    return abilities;
}

// Runs parallel to PlayerAbilities, entry by entry.
const std::vector<std::string>& IconSets::PlayerAbilityNames() {
    static const std::vector<std::string> names = {"AutoTaps", "CritChance", "DoubleDamage",
                                                   "DoubleCoins", "CoinsPerTap"};
    return names;
}

// A hyphen is dropped and only sets a flag that raises the next character. Repeated hyphens
// therefore act as one, a trailing hyphen disappears, and an empty name stays empty.
std::string IconSets::Title(const std::string& icon) {
    std::string title;
    bool upper = true;
    for (char c : icon) {
        if (c == '-') {
            upper = true;
            continue;
        }
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a plain char can hold.
        title += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return title;
}

// The 150 pixel mask at x 25 leaves 25 pixels on both sides of the 200 pixel card, and ends at y
// 178, above the row of stars.
Artwork IconSets::Card(const IconLibrary& icons, std::string name, const Motif& motif, int tier) {
    Artwork art = Blank(std::move(name), 200, 256);
    cairo_t* cr = art.image.Cr();
    IconArt::Card(cr, {0, 0, 200, 256}, motif.background, IconArt::TierColor(tier));
    const Surface mask = icons.Mask(motif.icon, 150, 4);
    IconArt::Emblem(cr, mask, 25, 28, motif.color, 5.0);
    // The loop includes `tier` itself, so tier 0 shows one star and tier 4 shows five.
    for (int star = 0; star <= tier; ++star) {
        // Centres the row on x 100. Tier 4 gives 56, 78, 100, 122 and 144; tier 1 gives 89 and
        // 111, which needs the division by 2.0 rather than 2. With an outer radius of 10, the step
        // of 22 keeps neighbours apart.
        const double x = 100 + (star - tier / 2.0) * 22;
        Shade::Flat(
            cr, [=](cairo_t* c) { Path::Star(c, x, 229, 10, 4.5, 5); }, Color::Hex(0xffd84a),
            Color::Hex(0x7a4a00), 2.0);
    }
    return art;
}

Artwork IconSets::Large(const IconLibrary& icons, std::string name, const Motif& motif) {
    Artwork art = Blank(std::move(name), 256, 256);
    cairo_t* cr = art.image.Cr();
    // A glow takes the place of a plate; its radius of 124 stays inside the 128 pixels from centre
    // to edge.
    Shade::Glow(cr, 128, 128, 124, motif.background.Lighter(0.3).Alpha(0.55));
    const Surface mask = icons.Mask(motif.icon, 232, 6);
    IconArt::Emblem(cr, mask, 12, 10, motif.color, 7.0);
    return art;
}

Artwork IconSets::Small(const IconLibrary& icons, std::string name, const Motif& motif) {
    Artwork art = Blank(std::move(name), 128, 128);
    cairo_t* cr = art.image.Cr();
    IconArt::Badge(cr, {0, 0, 128, 128}, motif.background, GOLD);
    const Surface mask = icons.Mask(motif.icon, 92, 4);
    IconArt::Emblem(cr, mask, 18, 14, motif.color, 3.5);
    return art;
}

Artwork IconSets::Round(const IconLibrary& icons, std::string name, const Motif& motif) {
    Artwork art = Blank(std::move(name), 192, 192);
    cairo_t* cr = art.image.Cr();
    IconArt::RoundBadge(cr, 96, 96, 92, motif.background, GOLD);
    const Surface mask = icons.Mask(motif.icon, 120, 4);
    IconArt::Emblem(cr, mask, 36, 34, motif.color, 4.5);
    return art;
}

Artwork IconSets::ItemAbility(const IconLibrary& icons, std::string name, const Motif& motif,
                              int slot) {
    Artwork art = Blank(std::move(name), 128, 128);
    cairo_t* cr = art.image.Cr();
    IconArt::Badge(cr, {0, 0, 128, 128}, motif.background.Darker(0.15), IconArt::TierColor(slot));
    const Surface mask = icons.Mask(motif.icon, 86, 4);
    // The emblem sits left of centre, with 14 pixels free on its left and 28 on its right, which
    // makes room for the corner mark.
    IconArt::Emblem(cr, mask, 14, 12, motif.color, 3.5);
    IconArt::Mark(cr, slot, 96, 94, 24);
    return art;
}

Artwork IconSets::Glyph(const IconLibrary& icons, std::string name, const char* icon, Color color,
                        int size) {
    Artwork art = Blank(std::move(name), size, size);
    // The mask is 8 pixels smaller than the canvas, and its own margin takes 2 more on each side,
    // so `size` has to be well above 12.
    const Surface mask = icons.Mask(icon, size - 8, 2);
    // The last argument grows with the picture to keep the proportions: size 56 gives 2.0 and size
    // 128 about 4.6.
    IconArt::Emblem(art.image.Cr(), mask, 4, 2, color, size / 28.0);
    return art;
}

} // namespace artgen
