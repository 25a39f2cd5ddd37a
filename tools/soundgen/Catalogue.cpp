/*
 * Ties each clip name to the function that renders it, in one constant table. Recipes exposes the
 * table for going through all clips and Find looks up one by name; neither renders anything until
 * the caller invokes the recipe's function pointer.
 */
#include "soundgen/Catalogue.h"

#include "content/SoundClips.h"
#include "soundgen/Effects.h"
#include "soundgen/Music.h"

#include <algorithm>
#include <array>

namespace soundgen {

namespace {

using tapquest::SoundClips;

// Effects are mono: one voice placed in the middle of the game's stereo mix.
template <Signal (*Effect)()> std::vector<Signal> Mono() {
    // Wrapping the effect as a template argument gives each one the plain function type that a
    // recipe stores.
    return {Effect()};
}

// The size comes from the clip list, so a surplus row does not compile. A missing row does compile
// and leaves an entry with an empty name and a null function, so add a row with each new clip.
constexpr std::array<Catalogue::Recipe, SoundClips::All.size()> RECIPES = {{
    {SoundClips::Music, &RenderMusicLoop},
    {SoundClips::Hit, &Mono<effects::Hit>},
    {SoundClips::Deaths[0], &Mono<effects::DeathPoof>},
    {SoundClips::Deaths[1], &Mono<effects::DeathTumble>},
    {SoundClips::Deaths[2], &Mono<effects::DeathPop>},
    {SoundClips::DeathGolden, &Mono<effects::DeathGolden>},
    {SoundClips::Gold, &Mono<effects::Gold>},
    {SoundClips::NewLevel, &Mono<effects::NewLevel>},
    {SoundClips::WindowOpen, &Mono<effects::WindowOpen>},
    {SoundClips::WindowClose, &Mono<effects::WindowClose>},
    {SoundClips::BuyCoins, &Mono<effects::BuyCoins>},
    {SoundClips::BuyCrystals, &Mono<effects::BuyCrystals>},
    {SoundClips::BuyAbility, &Mono<effects::BuyAbility>},
    {SoundClips::UseAbility, &Mono<effects::UseAbility>},
    {SoundClips::Achievement, &Mono<effects::Achievement>},
    {SoundClips::Click, &Mono<effects::Click>},
}};

} // namespace

std::span<const Catalogue::Recipe> Catalogue::Recipes() {
    return RECIPES;
}

const Catalogue::Recipe* Catalogue::Find(std::string_view clip) {
    const auto found = std::find_if(RECIPES.begin(), RECIPES.end(),
                                    [clip](const Recipe& recipe) { return recipe.clip == clip; });
    // The result points into the static table, so it stays valid and must not be freed.
    return found == RECIPES.end() ? nullptr : &*found;
}

} // namespace soundgen
