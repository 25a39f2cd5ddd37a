/*
 * Builds the list of drawing jobs and the named picture lists in one pass, without drawing
 * anything itself. The constructor runs the group helpers in turn; a helper passes a name and a
 * painter to Add, which stores a closure in jobs_ that draws the picture when it is run later.
 * Names that the game looks up by index are gathered in a local list in the same order and then
 * appended to arrays_. Because the closures outlive the helpers, they hold copies of their loop
 * values and a share of the icon library.
 */
#include "ArtCatalogue.h"

#include "AchievementArt.h"
#include "BackgroundArt.h"
#include "CreatureArt.h"
#include "EffectArt.h"
#include "IconSets.h"
#include "InterfaceArt.h"

#include <memory>
#include <utility>

namespace artgen {

namespace {

// Pads below ten, so 7 gives "07" and 12 gives "12"; a number from 100 up keeps its three digits.
std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

// The icon library is made before the helpers run because they copy its shared pointer into their
// jobs. The order of the calls fixes the order of jobs_ and arrays_.
ArtCatalogue::ArtCatalogue(const std::filesystem::path& assets)
    : icons_(std::make_shared<IconLibrary>(assets / "icons" / "game-icons")) {
    AddCreatures();
    AddItemIcons();
    AddAbilityIcons();
    AddBackgrounds();
    AddEffects();
    AddInterface();
    AddAchievements();
}

// The name goes only into the list; the picture itself takes its name from what the painter
// returns. The two must agree for a listed picture, because AtlasWriter::Write throws when a list
// names a picture that was not drawn.
void ArtCatalogue::Add(std::vector<std::string>* array, std::string name, Painter paint,
                       Sheet sheet) {
    if (array != nullptr) {
        array->push_back(std::move(name));
    }
    // The sheet is set after painting and overwrites whatever the painter left there, so the
    // drawing functions need not know about sheets.
    jobs_.push_back([paint = std::move(paint), sheet] {
        Artwork art = paint();
        art.sheet = sheet;
        return art;
    });
}

void ArtCatalogue::AddCreatures() {
    std::vector<std::string> monsters;
    // The painter captures i by value: the loop variable is gone by the time the job runs.
    for (int i = 0; i < CreatureArt::MonsterCount(); ++i) {
        Add(
            &monsters, CreatureArt::MonsterName(i), [i] { return CreatureArt::Monster(i); },
            Sheet::World);
    }
    arrays_.emplace_back("MonsterSprites", monsters);
    // Kept out of the MonsterSprites list, so that a position there still equals the index given
    // to CreatureArt::Monster.
    Add(
        nullptr, "GoldenMonster", [] { return CreatureArt::Golden(); }, Sheet::World);
}

void ArtCatalogue::AddItemIcons() {
    // Items come in triples: a card, the large picture the item rules pick, its small icon.
    auto triples = [&](const std::string& prefix, const std::vector<IconSets::Motif>& motifs,
                       const std::vector<std::string>* titles, bool tiered) {
        // Three names go in per motif, so item k has its card at 3k, its large picture at 3k + 1
        // and its small icon at 3k + 2. Item 4, for example, holds positions 12, 13 and 14.
        std::vector<std::string> array;
        for (std::size_t k = 0; k < motifs.size(); ++k) {
            const IconSets::Motif motif = motifs[k];
            // With titles the number is unpadded and the title comes from the parallel list, which
            // must be at least as long as the motifs since the lookup is unchecked. Without titles
            // the number gets two digits and the title comes from the motif's icon.
            const std::string base =
                prefix + (titles ? std::to_string(k) + (*titles)[k]
                                 : TwoDigits(static_cast<int>(k)) + IconSets::Title(motif.icon));
            // Five items share a tier: items 0 to 4 get tier 0 and item 12 gets tier 2. Untiered
            // sets use tier 3 throughout.
            const int tier = tiered ? static_cast<int>(k) / 5 : 3;
            // A local copy, so that the [=] painters below capture the shared pointer itself
            // rather than the catalogue's this pointer.
            auto icons = icons_;
            Add(&array, base + "Card",
                [=] { return IconSets::Card(*icons, base + "Card", motif, tier); });
            Add(
                &array, base, [=] { return IconSets::Large(*icons, base, motif); }, Sheet::Large);
            Add(&array, base + "Icon",
                [=] { return IconSets::Small(*icons, base + "Icon", motif); });
        }
        return array;
    };
    arrays_.emplace_back("IconAllies", triples("Ally", IconSets::Allies(), nullptr, true));
    arrays_.emplace_back("IconReborns", triples("SoulItem", IconSets::SoulItems(),
                                                &IconSets::SoulItemNames(), false));

    std::vector<std::string> crystal;
    for (std::size_t k = 0; k < IconSets::CrystalItems().size(); ++k) {
        // Motifs and names are two lists matched by position, so an entry added to one needs its
        // partner at the same place in the other.
        const std::string name =
            "CrystalItem" + std::to_string(k) + IconSets::CrystalItemNames()[k];
        const IconSets::Motif motif = IconSets::CrystalItems()[k];
        auto icons = icons_;
        Add(&crystal, name, [=] { return IconSets::Round(*icons, name, motif); });
    }
    arrays_.emplace_back("IconInappItems", crystal);

    // Five abilities per item power: the power's ally motif on badges of rising tier.
    std::vector<std::string> abilities;
    const auto& allies = IconSets::Allies();
    for (int i = 0; i < ITEM_ABILITY_ICONS; ++i) {
        // The index splits into power and tier: icon 57 belongs to power 11 and has tier 57 % 5 =
        // 2.
        const int power = i / 5;
        // The remainder wraps powers beyond the last ally back to the first, so the ally list may
        // be shorter than the powers but must not be empty.
        const IconSets::Motif motif = allies[static_cast<std::size_t>(power) % allies.size()];
        // Gives three digits: 7 becomes "007", 57 becomes "057" and 129 stays "129".
        const std::string name = "ItemAbility" + std::string(i < 100 ? "0" : "") + TwoDigits(i);
        auto icons = icons_;
        Add(&abilities, name, [=] { return IconSets::ItemAbility(*icons, name, motif, i % 5); });
    }
    arrays_.emplace_back("IconSprites", abilities);
}

void ArtCatalogue::AddAbilityIcons() {
    std::vector<std::string> abilities;
    for (std::size_t k = 0; k < IconSets::PlayerAbilities().size(); ++k) {
        // The number in the name starts at 1 while the list position starts at 0, so position 0
        // holds the name beginning "PlayerAbility1".
        const std::string name =
            "PlayerAbility" + std::to_string(k + 1) + IconSets::PlayerAbilityNames()[k];
        const IconSets::Motif motif = IconSets::PlayerAbilities()[k];
        auto icons = icons_;
        Add(&abilities, name, [=] { return IconSets::Round(*icons, name, motif); });
    }
    arrays_.emplace_back("AbilityIconSprites", abilities);
}

void ArtCatalogue::AddBackgrounds() {
    std::vector<std::string> backgrounds;
    for (int i = 0; i < BackgroundArt::Count(); ++i) {
        Add(
            &backgrounds, BackgroundArt::Name(i), [i] { return BackgroundArt::Draw(i); },
            Sheet::Large);
    }
    arrays_.emplace_back("Backgrounds", backgrounds);
}

void ArtCatalogue::AddEffects() {
    // Dropped coins bounce larger than half their size on a 960-pixel window.
    Add(nullptr, "Coin", EffectArt::Coin, Sheet::Large);
    Add(nullptr, "Crystal", EffectArt::Crystal, Sheet::Large);
    Add(nullptr, "Soul", EffectArt::Soul, Sheet::Large);
    Add(nullptr, "HitEffect", EffectArt::HitEffect, Sheet::World);
    Add(nullptr, "EnemyShadow", EffectArt::EnemyShadow, Sheet::World);
    Add(nullptr, "Displacement", EffectArt::Displacement, Sheet::World);
}

void ArtCatalogue::AddInterface() {
    Add(nullptr, "WindowFrame", InterfaceArt::WindowFrame, Sheet::Large);
    Add(nullptr, "Panel", InterfaceArt::Panel, Sheet::Large);
    Add(nullptr, "PanelInset", InterfaceArt::PanelInset, Sheet::Large);
    struct Tinted {
        std::string name;
        Color color;
    };
    // The list is a temporary that dies with the loop, so the painter copies its whole entry
    // instead of keeping a reference.
    for (const Tinted& button : std::vector<Tinted>{{"ButtonGreen", Color::Hex(0x3cc04a)},
                                                    {"ButtonBlue", Color::Hex(0x2f8cf0)},
                                                    {"ButtonRed", Color::Hex(0xe8383a)},
                                                    {"ButtonGrey", Color::Hex(0x8a90a0)},
                                                    {"ButtonYellow", Color::Hex(0xffb820)},
                                                    {"ButtonPurple", Color::Hex(0x9a4ae0)}}) {
        Add(
            nullptr, button.name,
            [button] { return InterfaceArt::Button(button.name, button.color); }, Sheet::Large);
    }
    Add(nullptr, "ButtonRound", InterfaceArt::ButtonRound);
    Add(nullptr, "ButtonClose", InterfaceArt::ButtonClose);
    Add(
        nullptr, "TabActive", [] { return InterfaceArt::Tab(true); }, Sheet::Large);
    Add(
        nullptr, "TabInactive", [] { return InterfaceArt::Tab(false); }, Sheet::Large);
    Add(nullptr, "ProgressBarBackground", InterfaceArt::ProgressBarBackground, Sheet::Large);
    // The same drawing function serves three bars, so the name is handed to it as well and has to
    // match the one given to Add.
    Add(
        nullptr, "ProgressBarFill",
        [] { return InterfaceArt::ProgressBarFill("ProgressBarFill", Color::Hex(0xe8383a)); },
        Sheet::Large);
    Add(
        nullptr, "ProgressBarFillGreen",
        [] { return InterfaceArt::ProgressBarFill("ProgressBarFillGreen", Color::Hex(0x3cc04a)); },
        Sheet::Large);
    Add(
        nullptr, "ProgressBarFillGold",
        [] { return InterfaceArt::ProgressBarFill("ProgressBarFillGold", Color::Hex(0xffb820)); },
        Sheet::Large);
    Add(nullptr, "LevelPanel", InterfaceArt::LevelPanel, Sheet::Large);
    Add(nullptr, "CurrencyPlate", InterfaceArt::CurrencyPlate, Sheet::Large);
    Add(
        nullptr, "ArrowBack", [] { return InterfaceArt::Arrow(false); }, Sheet::Large);
    Add(
        nullptr, "ArrowForward", [] { return InterfaceArt::Arrow(true); }, Sheet::Large);
    Add(nullptr, "MarkerPulse", InterfaceArt::MarkerPulse, Sheet::Large);
    Add(nullptr, "StarFull", [] { return InterfaceArt::Star(true); });
    Add(nullptr, "StarEmpty", [] { return InterfaceArt::Star(false); });
    Add(nullptr, "TutorialArrow", InterfaceArt::TutorialArrow);
    Add(nullptr, "Ribbon", InterfaceArt::Ribbon, Sheet::Large);
    Add(nullptr, "Spotlight", InterfaceArt::Spotlight);
    Add(nullptr, "LightRays", InterfaceArt::LightRays);

    // Glyphs of the head-up display and the windows, from the icon set.
    const Color light = Color::Hex(0xf0f2ff);
    // The icon pointer refers to a string literal, which lives as long as the program, so copying
    // this struct into a job is enough.
    struct Glyph {
        std::string name;
        const char* icon;
        Color color;
    };
    for (const Glyph& glyph :
         std::vector<Glyph>{{"IconSettings", "cog", light},
                            {"IconSoundOn", "speaker", light},
                            {"IconSoundOff", "speaker-off", Color::Hex(0xc0c4d8)},
                            {"IconTrophy", "trophy-cup", Color::Hex(0xffc83a)},
                            {"IconChest", "open-treasure-chest", Color::Hex(0xe0a050)},
                            {"IconLock", "padlock", Color::Hex(0xc8d0e0)},
                            {"IconBoss", "death-skull", Color::Hex(0xf0e8d8)},
                            {"IconVideo", "film-strip", Color::Hex(0x8ad0ff)},
                            {"IconTimer", "hourglass", Color::Hex(0xffd070)}}) {
        auto icons = icons_;
        Add(nullptr, glyph.name, [icons, glyph] {
            return IconSets::Glyph(*icons, glyph.name, glyph.icon, glyph.color, 128);
        });
    }
}

void ArtCatalogue::AddAchievements() {
    std::vector<std::string> medals;
    // The position in the list equals the number of claimed levels, 0 to 8; the badge is added
    // outside the list and leaves that match alone.
    for (int claimed = 0; claimed < AchievementArt::MEDALS; ++claimed) {
        Add(&medals, AchievementArt::MedalName(claimed),
            [claimed] { return AchievementArt::Medal(claimed); });
    }
    arrays_.emplace_back("AchievementMedals", medals);
    Add(nullptr, "AchievementBadge", AchievementArt::Badge);
}

} // namespace artgen
