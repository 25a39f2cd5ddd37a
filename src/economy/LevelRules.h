#pragma once

namespace tapquest {

// How levels and their waves are laid out, the one place the rest of the game takes the rule
// from: every fifth level is a boss fought in a single wave, every other level has ten waves.
// Levels are 0-based (shown one higher), so the bosses are the levels 4, 9, 14 and so on;
// a negative level is never a boss.
class LevelRules {
public:
    // The length of a run of levels that ends with a boss.
    static constexpr int BOSS_LEVEL = 5;
    // Waves of an ordinary level, numbered 0 to 9.
    static constexpr int WAVES_COUNT = 10;
    // The highest level the game keeps, stored or played: far past any real progress (enemy
    // health outgrows every double near level 300), and low enough that the level arithmetic
    // (the next level, the level shown one higher) never nears the int range.
    static constexpr int MAX_LEVEL = 100000;

    static constexpr bool IsBossLevel(int level) { return level % BOSS_LEVEL == BOSS_LEVEL - 1; }

    // Whether defeating the enemy at `wave` of `level` ends the level: the tenth wave (or any
    // later one) of an ordinary level, and the only wave of a boss.
    static constexpr bool IsLastWave(int level, int wave) {
        return wave > WAVES_COUNT - 2 || IsBossLevel(level);
    }
};

} // namespace tapquest
