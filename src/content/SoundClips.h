#pragma once

#include <array>
#include <string_view>

namespace tapquest {

// The names of the game's sound clips: the build synthesises one "<name>.wav" for each into
// assets/sounds/ beside the program, and the audio device knows each clip by its name.
struct SoundClips {
    static constexpr std::string_view Extension = ".wav";

    // Background music, a loop that joins its end to its start.
    static constexpr std::string_view Music = "music_loop";
    // A tap or an automatic tap landing on the enemy.
    static constexpr std::string_view Hit = "hit";
    // An ordinary enemy defeated; one is picked at random.
    static constexpr std::array<std::string_view, 3> Deaths = {"death_1", "death_2", "death_3"};
    // The golden piggy bank bursting into coins.
    static constexpr std::string_view DeathGolden = "death_golden";
    static constexpr std::string_view Gold = "gold";
    static constexpr std::string_view NewLevel = "new_level";
    static constexpr std::string_view WindowOpen = "window_open";
    static constexpr std::string_view WindowClose = "window_close";
    // An item level bought with coins or souls.
    static constexpr std::string_view BuyCoins = "buy_coins";
    static constexpr std::string_view BuyCrystals = "buy_crystals";
    // An item ability bought.
    static constexpr std::string_view BuyAbility = "buy_ability";
    // A player ability activated.
    static constexpr std::string_view UseAbility = "use_ability";
    // An achievement reward claimed, and the gacha result.
    static constexpr std::string_view Achievement = "achievement";
    static constexpr std::string_view Click = "click";

    // Every clip, for whatever loads or checks them all.
    static constexpr std::array<std::string_view, 16> All = {
        Music,      Hit,        Deaths[0],   Deaths[1],   Deaths[2], DeathGolden,
        Gold,       NewLevel,   WindowOpen,  WindowClose, BuyCoins,  BuyCrystals,
        BuyAbility, UseAbility, Achievement, Click};
};

} // namespace tapquest
